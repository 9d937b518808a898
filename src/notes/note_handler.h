#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "notes/note_row.h"
#include "notes/note_server_api.h"

namespace tavolin {

class NoteLibrary;
class TVarList;
struct VarKey;

/// One amount line of a note. The dates are "dd.mm.yyyy", or empty for an open end.
struct TNoteAmountData {
    double Amount = 0;
    std::string FromDate;
    std::string ToDate;
    std::string Country;

    bool operator==(const TNoteAmountData&) const = default;
};

/// A document's bridge to the note server, Note.so.
///
/// Unless the server is loaded and initialised, and has the function, every call answers its
/// default: false, nothing, or NotAvailable. The server has one store for the whole process, which
/// it empties when its last handler closes.
class TNoteHandler {
public:
    TNoteHandler();
    ~TNoteHandler();

    /// Loads Note.so from the program folder and starts it; the dates are "dd-mm-yyyy". A failure is
    /// shown to the user and leaves the handler uninitialised.
    void LoadNoteDll(const std::filesystem::path& programFolder, std::string_view caseNo, std::string_view startDate,
                     std::string_view endDate);
    /// Shuts the server down and releases it. The destructor does so too.
    void Close();
    bool IsInitialised() const { return fLibrary != nullptr; }

    /// Replaces all notes by those that stand in the file from the position on.
    bool ReadNotes(const std::filesystem::path& file, int position);
    /// Appends the notes to the file, which the caller must have flushed.
    bool SaveNotes(const std::filesystem::path& file, std::uint16_t saveFlags);
    bool ImportNotes(const std::filesystem::path& file);

    bool NoteEntered(std::string_view varName) const;
    bool NoteLinesEntered(std::string_view varName) const;
    std::vector<std::string> GetNoteVariableList() const;
    /// Trims both names; a blank one answers NotAvailable without a call.
    note_api::RenameResult RenameNote(std::string_view oldName, std::string_view newName);
    /// Carries one variable's note into the next year. The second name is the opening balance that
    /// takes over its amount lines, or empty.
    bool AarskiftNoter(note_api::YearChangeMode mode, std::string_view varName, std::string_view secondName,
                       double value, int nextYear);

    /// Selects the variable for the note form and for the walk over the amount lines.
    bool NoteFormSetVarName(std::string_view varName);
    std::optional<TNoteAmountData> GetFirstNoteVarInfo();
    std::optional<TNoteAmountData> GetNextNoteVarInfo();

    note_api::DialogResult NoteFormShowModal();
    note_api::DialogResult NoteOversigtShowModal();
    /// True when the user changed a note.
    bool EditNotes();

    /// Starts the report of one printout: the calls below then see only the audience's notes.
    bool InitNoteReport(std::string_view reportName, note_api::Audience audience, note_api::Language language);
    bool RepNoteExist(std::string_view varName) const;
    bool RepNoteExistByKey(const TVarList& varList, const VarKey& key) const;
    std::vector<std::string> GetRepNoteVariableList() const;
    /// Empty when there is none.
    std::string GetNoteTextStr(std::string_view varName, note_api::Language language) const;
    std::string GetNoteTextByKey(const TVarList& varList, const VarKey& key, note_api::Language language) const;

    /// Starts the row walk and gives the row of headings and column codes; no cells when the note
    /// has no table. IsDataRow tells whether the row is to be printed. The flags are a J code's.
    NoteRow GetFirstNoteRowList(std::string_view varName, note_api::Language language, std::uint16_t flags);
    NoteRow GetFirstNoteRowByKey(const TVarList& varList, const VarKey& key, note_api::Language language,
                                 std::uint16_t flags);
    std::optional<NoteRow> GetNextNoteRowList();
    /// Lets the row walk go on with a further variable.
    bool SetRepVarName(std::string_view varName);
    /// Labels the total of the present walk.
    bool SetTotalHeader(std::string_view text);
    std::optional<NoteRow> GetNextRepTotalRowList();

private:
    /// Null unless the server is initialised.
    std::unique_ptr<NoteLibrary> fLibrary;
};

}  // namespace tavolin
