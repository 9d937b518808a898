#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "noteserver/note_store.h"
#include "noteserver/note_table.h"

namespace tavolin {

/// The notes as a printout sees them. A name may begin with a sign: "-" negates the amounts.
class NoteReport {
public:
    explicit NoteReport(const NoteStore& store) : fStore(store) {}

    /// From now on only the audience's notes are seen.
    void Start(note_api::Audience audience, note_api::Language language);

    /// These two do not know the companion's name.
    bool Contains(std::string_view name) const;
    std::vector<std::string> Names() const;

    /// A note without a foreign text gives the Danish one.
    std::string Text(std::string_view name, note_api::Language language) const;

    /// Begins a new table. Gives its first row, unless the note has no lines.
    std::optional<NoteTable::Row> StartTable(std::string_view name, note_api::Language language, std::uint16_t flags,
                                             int year);
    /// Tells whether the note has lines.
    bool AddToTable(std::string_view name, int year);
    NoteTable& Table() { return fTable; }

private:
    const Note* Visible(const Note* note) const;
    const Note* Find(std::string_view name) const;

    const NoteStore& fStore;
    std::optional<note_api::Audience> fAudience;
    NoteTable fTable{note_api::Language::Danish, 0};
};

}  // namespace tavolin
