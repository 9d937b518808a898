#include "eval/parser_info.h"

#include <algorithm>

#include "config/print_options.h"
#include "notes/note_handler.h"

namespace tavolin {

TParserInfo::TParserInfo(DocumentRange& documents, const TPrintOptions& printOptions, const int& letterNumber,
                         char lead, const int& pageNumber, std::string formName)
    : fDocuments(&documents),
      fPrintOptions(printOptions),
      fLetterNumber(letterNumber),
      fPageNumber(pageNumber),
      fLead(lead),
      fFormName(std::move(formName)),
      fLetterInfo(documents.Source(0)) {}

void TParserInfo::Reset(DocumentRange& documents) {
    fLetterInfo = TLetterInfo(documents.Source(0));
    fDocuments = &documents;
    fNotes.clear();
    fNotesSuppressed = false;
    fNoteReportStarted = false;
}

VariableText TParserInfo::GetVarValue(std::string_view name, int decimals, int documentIndex) {
    if (std::optional<std::string> amount = fDocuments->CountryValue(name, decimals)) {
        return {.Text = std::move(*amount), .IsNumber = true};
    }
    return fDocuments->GetValue(name, decimals, documentIndex);
}

void TParserInfo::SetRecipient(Recipient recipient) {
    fLetterInfo.SetRecipient(recipient, fFormName);
    fNoteReportStarted = true;

    // A script that has no use for the two variables need not define them.
    DocumentSource& document = fDocuments->Source(kAllDocuments);
    static_cast<void>(document.WriteVariable("BrevAntal", fLetterInfo.TwoLetters() ? "2" : "1"));
    static_cast<void>(document.WriteVariable("BrevNummer", std::to_string(fLetterNumber)));
}

bool TParserInfo::NotesWanted() const {
    return fPrintOptions.NoteTarget != NoteAudience::NoNotes;
}

PrintLanguage TParserInfo::NoteLanguage() const {
    return fPrintOptions.TextID;
}

Error TParserInfo::InitNoteReport() {
    // Lines that ask for a note's text or table show it even when the printout has no notes of its own.
    const NoteAudience audience = NotesWanted() ? fPrintOptions.NoteTarget : NoteAudience::Internal;
    TNoteHandler* notes = fDocuments->Source(kAllDocuments).RunningNotes();
    if (!notes || !notes->InitNoteReport(fFormName, audience, NoteLanguage())) return Error::NoteServer;
    fNoteReportStarted = true;
    return Error::None;
}

void TParserInfo::EnsureNoteReport() {
    if (!fNoteReportStarted) static_cast<void>(InitNoteReport());
}

void TParserInfo::RestartNoteReport() {
    if (TNoteHandler* notes = fDocuments->Source(kAllDocuments).RunningNotes())
        notes->InitNoteReport(fFormName, fPrintOptions.NoteTarget, NoteLanguage());
}

TNoteInfo* TParserInfo::CreateNote(std::string_view varName, int documentIndex) {
    if (fNotesSuppressed) return nullptr;
    const auto known = std::ranges::find_if(
        fNotes, [&](const TNoteInfo& note) { return note.DocumentKey == documentIndex && note.VarName == varName; });
    if (known != fNotes.end()) return &*known;
    return &fNotes.emplace_back(TNoteInfo{.VarName = std::string(varName), .DocumentKey = documentIndex});
}

}  // namespace tavolin
