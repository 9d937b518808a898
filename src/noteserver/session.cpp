#include "noteserver/session.h"

#include "core/files/system_file.h"
#include "core/text.h"
#include "noteserver/note_format.h"

namespace tavolin {

std::optional<NoteStore> NoteSession::ReadFile(const std::filesystem::path& file, int position) {
    const std::optional<std::string> bytes = ReadWholeFile(file);
    if (!bytes || position < 0 || static_cast<std::size_t>(position) > bytes->size()) return std::nullopt;
    return ReadNotesSection(std::string_view(*bytes).substr(position));
}

bool NoteSession::AppendToFile(const std::filesystem::path& file) const {
    if (Store.Notes().empty()) return true;
    TTavoWin32File target(file);
    return target.Open(TTavoWin32File::Mode::Append) && target.Write(WriteNotesSection(Store)) && target.Close();
}

bool NoteSession::Select(std::string_view varName) {
    fSelected = NoteName(varName);
    fNextLine = 0;
    return !fSelected.empty();
}

bool NoteSession::FirstLine(note_api::TNoteVarInfo& info) {
    fNextLine = 0;
    return NextLine(info);
}

bool NoteSession::NextLine(note_api::TNoteVarInfo& info) {
    const Note* note = Store.Find(fSelected);
    if (!note || fNextLine >= note->Lines.size()) return false;
    const AmountLine& line = note->Lines[fNextLine++];
    const note_api::Texts texts = HandOut({{line.Period.Start.Format(), line.Period.End.Format(), line.Country}});
    info = {ToKroner(line.Value), texts[0], texts[1], texts[2]};
    return true;
}

note_api::Texts NoteSession::HandOut(std::optional<std::vector<std::string>> texts) {
    if (!texts) return nullptr;
    fHandedOut = std::move(*texts);
    fPointers.clear();
    for (const std::string& text : fHandedOut) fPointers.push_back(text.c_str());
    fPointers.push_back(nullptr);
    return fPointers.data();
}

}  // namespace tavolin
