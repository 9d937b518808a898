#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <utility>

#include "core/print_choices.h"
#include "eval/document_source.h"
#include "eval/letter_info.h"
#include "notes/note_info.h"

namespace tavolin {

/// The character that opens a code in the lines of screen and print forms, and in Word templates.
inline constexpr char kFormLead = '[';
inline constexpr char kWordLead = '#';

/// The context that all values of one form or one printout are evaluated in.
///
/// It refers to the documents, the print options and the two counters: they must outlive it, and it sees them
/// change. Binding it to documents reads their letter data, which raises when the year lacks its variables.
class TParserInfo {
public:
    TParserInfo(DocumentRange& documents, const TPrintOptions& printOptions, const int& letterNumber, char lead,
                const int& pageNumber, std::string formName);
    TParserInfo(const TParserInfo&) = delete;
    TParserInfo& operator=(const TParserInfo&) = delete;

    /// Starts afresh on a range of documents: no notes, no note report, no letter recipient.
    void Reset(DocumentRange& documents);
    void SetLead(char lead) { fLead = lead; }
    void SetFormName(std::string name) { fFormName = std::move(name); }

    DocumentRange& Documents() const { return *fDocuments; }
    int LetterNumber() const { return fLetterNumber; }
    int PageNumber() const { return fPageNumber; }
    char Lead() const { return fLead; }

    /// The current country's amount while the printout is repeated per country, else the variable's value.
    VariableText GetVarValue(std::string_view name, int decimals, int documentIndex);

    const TLetterInfo& LetterInfo() const { return fLetterInfo; }
    /// Makes the printout a letter, and tells the script in "BrevAntal" and "BrevNummer".
    void SetRecipient(Recipient recipient);

    /// Whether the print options ask for notes at all.
    bool NotesWanted() const;
    PrintLanguage NoteLanguage() const;
    /// Starts the form's note report. A failure leaves the printout without notes.
    Error InitNoteReport();
    /// Starts it unless it, or a letter's, is started.
    void EnsureNoteReport();
    /// Starts it for just the audience that the print options name, even if that is nobody.
    void RestartNoteReport();

    /// The notes that the evaluated values refer to, in the order in which they were met.
    std::deque<TNoteInfo>& Notes() { return fNotes; }
    /// The variable's entry in `Notes`, which is added when it is new; null while notes are suppressed.
    TNoteInfo* CreateNote(std::string_view varName, int documentIndex);
    /// Values and lines point at their notes, so those made so far must not be used after this, or after `Reset`.
    void ClearNotes() { fNotes.clear(); }
    void SuppressNotes(bool suppress) { fNotesSuppressed = suppress; }

private:
    DocumentRange* fDocuments;
    const TPrintOptions& fPrintOptions;
    const int& fLetterNumber;
    const int& fPageNumber;
    char fLead;
    std::string fFormName;
    TLetterInfo fLetterInfo;
    std::deque<TNoteInfo> fNotes;
    bool fNotesSuppressed = false;
    bool fNoteReportStarted = false;
};

}  // namespace tavolin
