#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/date_value.h"
#include "core/error.h"
#include "document/file/save_flags.h"
#include "notes/note_handler.h"

namespace tavolin {

class TTavoDoc;

/// A document's side of its notes, which the note server keeps. Without a running server there are none to see.
class DocumentNotes {
public:
    explicit DocumentNotes(TTavoDoc& document) : fDocument(document) {}

    /// Starts the server, without notes, for the document's case and period. A failure is shown.
    void Start();
    void Stop();
    /// Null unless the server runs.
    TNoteHandler* Running() { return fHandler.IsInitialised() ? &fHandler : nullptr; }
    /// Whether a start has been tried, whatever came of it.
    bool Started() const { return fStarted; }

    /// Answers without asking the server.
    bool HasNote(std::string_view name) const;
    /// The variables that have notes.
    const std::vector<std::string>& Names() const { return fNames; }
    /// Brings `HasNote` up to date for a variable whose note may have been edited.
    void SyncNoteList(std::string_view name);
    /// Stores the year's share of a note's amount lines in its number variable. Where the script has "EG.X", that
    /// gets the lines without an end date, and X still gets them all.
    Error UpdateNoteAmount(std::string_view name);

    /// Lets `change` have the server alter any notes. If it says that it did, the document is changed: amounts are
    /// summed again, and one whose note is gone becomes 0.
    bool UpdateAllNotes(const std::function<bool()>& change);
    /// "Rediger noter": runs the server's editor and brings the document up to date.
    void EditNotes();
    void ImportNotes(const std::filesystem::path& file);

    /// Takes the notes `section` that stands in `file` from `position` to its end. False when the server cannot read
    /// it. Without a server it is kept, so that a save does not lose it.
    [[nodiscard]] bool LoadNotes(const std::filesystem::path& file, std::int64_t position, std::string_view section);
    /// Appends the notes section to a file.
    [[nodiscard]] bool SaveNotes(const std::filesystem::path& file, SaveFlags flags);

private:
    void NameNotesFiledUnderCodes();
    bool IsNumber(std::string_view name) const;

    TTavoDoc& fDocument;
    TNoteHandler fHandler;
    std::vector<std::string> fNames;
    std::string fUnreadSection;
    bool fStarted = false;
};

/// The amount lines of a variable's note.
std::vector<TNoteAmountData> AmountLines(TNoteHandler& notes, std::string_view name);
/// A line's amount as the decimal number of kroner that it is. It crosses as a double, which misses that decimal by
/// far more than the tolerance with which a half is decided, so that a share of it could round half an øre the wrong
/// way.
long double DecimalAmount(const TNoteAmountData& line);
/// The part of a note line's amount that counts in a range of a year: that of its days, or of the year's days for a
/// line without dates, so that the parts of a year's periods add up to what the year counts.
long double CountedPart(const TNoteAmountData& line, DateRange range, DateRange year);

}  // namespace tavolin
