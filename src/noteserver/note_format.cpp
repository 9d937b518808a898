#include "noteserver/note_format.h"

#include <initializer_list>

#include "core/text.h"

namespace tavolin {
namespace {

constexpr std::string_view kStartMark = "@NOTES 1";
constexpr std::string_view kEndMark = "@ENDNOTES";
constexpr std::string_view kNoteRecord = "NOTE";
constexpr std::string_view kLineRecord = "LINE";
constexpr std::string_view kAudienceLetters = "CIT";

/// A backslash and a letter stand for the character in the same place.
constexpr std::string_view kEscapedCharacters = "\\\t\n\r";
constexpr std::string_view kEscapeLetters = "\\tnr";

using Fields = std::vector<std::string>;

void WriteRecord(std::string& out, std::string_view kind, std::initializer_list<std::string_view> fields) {
    out += kind;
    for (const std::string_view field : fields) {
        out += '\t';
        for (const char character : field) {
            const std::size_t escape = kEscapedCharacters.find(character);
            if (escape == std::string_view::npos) {
                out += character;
            } else {
                out += {'\\', kEscapeLetters[escape]};
            }
        }
    }
    out += '\n';
}

std::optional<Fields> ReadRecord(std::string_view line) {
    Fields fields(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\0') return std::nullopt;
        if (line[i] == '\t') {
            fields.emplace_back();
        } else if (line[i] != '\\') {
            fields.back() += line[i];
        } else {
            const std::size_t escape = ++i < line.size() ? kEscapeLetters.find(line[i]) : std::string_view::npos;
            if (escape == std::string_view::npos) return std::nullopt;
            fields.back() += kEscapedCharacters[escape];
        }
    }
    return fields;
}

std::string AudienceLetters(const Note& note) {
    std::string letters;
    for (std::size_t i = 0; i < Note::kAudienceCount; ++i) {
        if (note.Audiences[i]) letters += kAudienceLetters[i];
    }
    return letters;
}

std::optional<Note> ReadNote(const Fields& fields) {
    enum { Kind, Name, Audiences, Danish, Foreign, Count };
    if (fields.size() != Count || fields[Kind] != kNoteRecord || NoteName(fields[Name]).empty()) return std::nullopt;
    if (fields[Audiences].find_first_not_of(kAudienceLetters) != std::string::npos) return std::nullopt;

    Note note{std::string(NoteName(fields[Name])), fields[Danish], fields[Foreign]};
    for (std::size_t i = 0; i < Note::kAudienceCount; ++i) {
        note.Audiences[i] = fields[Audiences].find(kAudienceLetters[i]) != std::string::npos;
    }
    return note;
}

std::optional<AmountLine> ReadLine(const Fields& fields) {
    enum { Kind, Text, Value, From, To, Country, Count };
    if (fields.size() != Count || fields[Kind] != kLineRecord) return std::nullopt;

    const std::optional<Amount> value = ParseNoteAmount(fields[Value]);
    const std::optional<TDateValue> from = ParseLineDate(fields[From]);
    const std::optional<TDateValue> to = ParseLineDate(fields[To]);
    if (!value || !from || !to) return std::nullopt;
    AmountLine line{fields[Text], *value, {*from, *to}};
    if (!fields[Country].empty()) line.Country = fields[Country];
    return line;
}

/// The lines between the two marks.
std::optional<std::vector<std::string_view>> RecordLines(std::string_view bytes) {
    if (!bytes.ends_with('\n')) return std::nullopt;
    bytes.remove_suffix(1);
    std::vector<std::string_view> lines = Split(bytes, '\n');
    for (std::string_view& line : lines) {
        if (line.ends_with('\r')) line.remove_suffix(1);
    }
    if (lines.front() != kStartMark || lines.back() != kEndMark) return std::nullopt;
    return std::vector(lines.begin() + 1, lines.end() - 1);
}

}  // namespace

std::string WriteNotesSection(const NoteStore& store) {
    std::string out;
    WriteRecord(out, kStartMark, {});
    for (const Note* note : store.Notes()) {
        WriteRecord(out, kNoteRecord, {note->VarName, AudienceLetters(*note), note->DanishText, note->ForeignText});
        for (const AmountLine& line : note->Lines) {
            WriteRecord(out, kLineRecord,
                        {line.Text, FormatAmount(line.Value), line.Period.Start.Format(), line.Period.End.Format(),
                         line.Country});
        }
    }
    WriteRecord(out, kEndMark, {});
    return out;
}

std::optional<NoteStore> ReadNotesSection(std::string_view bytes) {
    const auto lines = RecordLines(bytes);
    if (!lines) return std::nullopt;

    std::vector<Note> notes;
    for (const std::string_view text : *lines) {
        const std::optional<Fields> fields = ReadRecord(text);
        if (!fields) return std::nullopt;
        if (std::optional<Note> note = ReadNote(*fields)) {
            notes.push_back(std::move(*note));
        } else if (std::optional<AmountLine> line = ReadLine(*fields); line && !notes.empty()) {
            notes.back().Lines.push_back(std::move(*line));
        } else {
            return std::nullopt;
        }
    }

    NoteStore store;
    for (Note& note : notes) {
        if (store.Find(note.VarName)) return std::nullopt;
        store.Put(std::move(note));
    }
    return store;
}

}  // namespace tavolin
