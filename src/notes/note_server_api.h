#pragma once

#include <cstdint>

#include "core/print_choices.h"

/// The boundary between the program and the note server, Note.so.
///
/// File names cross in the system's encoding, all other texts in Windows-1252. A row or a list of
/// names is an array of texts ended by a null pointer. Whatever the server returns is its own and
/// stays valid only until the next call. No exception crosses.
namespace tavolin::note_api {

using Audience = NoteAudience;
using Language = PrintLanguage;

/// How a dialog ended.
enum class DialogResult : int {
    SavedWithLines = 1,
    Unchanged = 2,
    NotAvailable = 3,
    SavedWithoutLines = 6,
    Deleted = 7,
};

enum class ShutdownResult : int { Done = 0, NotInitialised = 3 };

enum class RenameResult : int {
    Renamed = 0,
    NoSuchNote = 1,
    Respelt = 2,  ///< The two names differ in letter case at most.
    NotAvailable = 4,
    NameTaken = 5,
};

/// What the year change does with the variable whose note is handed over.
enum class YearChangeMode : int {
    ValueDropped = 0,
    ValueAlwaysCarried = 1,
    ClosingBalance = 2,
    ComputedClosingBalance = 3,
    ValueCarriedWithBalances = 4,
    ValueDroppedWithBalances = 5,
    ValueCarried = 6,
};

/// The bits of GetFirstNoteRow's flags that the server reads: the options T and H, and L.
constexpr std::uint16_t kSeparateTotals = 0x08;
constexpr std::uint16_t kTotalsOnly = 0x20;
constexpr std::uint16_t kNoHeadings = 0x80;

/// One amount line. The dates are "dd.mm.yyyy", or empty for an open end.
struct TNoteVarInfo {
    double Amount;
    const char* FromDate;
    const char* ToDate;
    const char* Country;
};

using Texts = const char* const*;

#pragma GCC visibility push(default)
extern "C" {

bool InitNotes(const char* caseNo, const char* startDate, const char* endDate);
ShutdownResult ShutdownNotes();
int NoteError(const char** text);

bool ReadNotes(const char* fileName, int position);
bool SaveNotes(const char* fileName, std::uint16_t saveFlags);
bool ImportNotes(const char* fileName, std::uint16_t flags);

bool NoteFormSetVarName(const char* varName);
DialogResult NoteFormShowModal();
DialogResult NoteOversigtShowModal();
bool EditNotes();

bool NoteEntered(const char* varName);
bool NoteLinesEntered(const char* varName);
Texts GetNoteVariables();
RenameResult ChangeNoteName(const char* oldName, const char* newName);
bool AarskiftNoter(YearChangeMode mode, const char* varName, const char* secondName, double value, int nextYear);
bool FirstNoteVarInfo(TNoteVarInfo* line);
bool NextNoteVarInfo(TNoteVarInfo* line);

bool InitNoteReport(const char* reportName, Audience audience, Language language, int reserved);
bool RepNoteExist(const char* varName);
Texts RepGetNoteVariables();
const char* GetNoteText(const char* varName, Language language, int reserved);
Texts GetFirstNoteRow(const char* varName, Language language, std::uint16_t flags);
Texts GetNextNoteRow();
bool SetRepVarName(const char* varName);
bool SetTotalHeader(const char* text);
Texts GetNextRepTotalRow();

// Reserved names: a note server exports them, but the program never calls them.
void NoteSagExist();
void NoteFormExist();
void NoteFormGetFieldText();
void NoteFormGetFieldTexts();
void InsNote();
void InsNoteLine();
void InsNoteValuta();
void InsNoteLand();
}
#pragma GCC visibility pop

}  // namespace tavolin::note_api
