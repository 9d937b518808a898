#include "noteserver/note_report.h"

#include "core/text.h"

namespace tavolin {
namespace {

std::string_view WithoutSign(std::string_view name) {
    return name.starts_with('-') || name.starts_with('+') ? name.substr(1) : name;
}

}  // namespace

void NoteReport::Start(note_api::Audience audience, note_api::Language language) {
    fAudience = audience;
    fTable = NoteTable(language, 0);
}

bool NoteReport::Contains(std::string_view name) const {
    return Visible(fStore.Find(WithoutSign(name))) != nullptr;
}

std::vector<std::string> NoteReport::Names() const {
    std::vector<std::string> names;
    for (const Note* note : fStore.Notes()) {
        if (Visible(note)) names.push_back(note->VarName);
    }
    return names;
}

std::string NoteReport::Text(std::string_view name, note_api::Language language) const {
    const Note* note = Find(name);
    if (!note) return {};
    const bool foreign = language == note_api::Language::Foreign && !note->ForeignText.empty();
    return foreign ? note->ForeignText : note->DanishText;
}

std::optional<NoteTable::Row> NoteReport::StartTable(std::string_view name, note_api::Language language,
                                                     std::uint16_t flags, int year) {
    fTable = NoteTable(language, flags);
    return AddToTable(name, year) ? std::optional(fTable.FirstRow()) : std::nullopt;
}

bool NoteReport::AddToTable(std::string_view name, int year) {
    const Note* note = Find(name);
    if (!note || note->Lines.empty()) return false;
    fTable.Add(*note, name.starts_with('-'), year);
    return true;
}

const Note* NoteReport::Visible(const Note* note) const {
    if (!note || !fAudience) return note;
    const auto audience = static_cast<std::size_t>(*fAudience);
    return audience < Note::kAudienceCount && note->Audiences[audience] ? note : nullptr;
}

const Note* NoteReport::Find(std::string_view name) const {
    return Visible(fStore.Find(NoteName(WithoutSign(name))));
}

}  // namespace tavolin
