#include "document/year_change/year_change.h"

#include "config/year/tax_year.h"
#include "core/files/private_folder.h"
#include "core/files/system_file.h"
#include "core/messages.h"
#include "document/balances.h"
#include "document/document_host.h"
#include "document/document_notes.h"
#include "document/document_view.h"
#include "document/file/document_file.h"
#include "document/file/opening.h"
#include "document/saved_state.h"
#include "document/script_names.h"
#include "document/year_change/note_transfer.h"
#include "script/document/document_api.h"

namespace tavolin {
namespace {

using namespace script_names;

constexpr std::string_view kPrepareValues = "GrundOpdater";
/// Most municipalities were merged from this year on.
constexpr int kMunicipalReformYear = 2007;

/// What the preparations change in the old year's document, kept for the case that the new year never comes.
class Undo {
public:
    Undo(TTavoDoc& document, std::filesystem::path notesFile)
        : fDocument(document), fValues(document.Script()), fNotesFile(std::move(notesFile)) {
        if (!document.Notes().SaveNotes(fNotesFile, kSaveEverything)) RaiseYearChangeFailure(Error::Write);
    }

    void Restore() const {
        fValues.Restore();
        DocumentNotes& notes = fDocument.Notes();
        fServerRan ? notes.Start() : notes.Stop();
        if (!notes.LoadNotes(fNotesFile, 0, ReadWholeFile(fNotesFile).value_or(""))) {
            // The document's file may now hold the only copy of the notes.
            fDocument.SetFilePath({});
        }
        if (!fWasModified) fDocument.ClearModified();
        fDocument.View().RefreshNoteMarks();
        fDocument.UpdateAllForms();
    }

private:
    TTavoDoc& fDocument;
    SavedState fValues;
    std::filesystem::path fNotesFile;
    bool fWasModified = fDocument.IsModified();
    bool fServerRan = fDocument.RunningNotes() != nullptr;
};

Error SetWithoutDialogs(TTavoDoc& document, std::string_view name, std::string_view value) {
    struct Suppression {
        TTavoDoc& Document;
        ~Suppression() { Document.SetDialogsSuppressed(false); }
    } const suppression{document};
    document.SetDialogsSuppressed(true);
    return document.SetVarValue(name, value);
}

Error MergeMunicipalities(TTavoDoc& document) {
    for (const Municipality& municipality : kMunicipalities) {
        const ReadResult<std::string> former = document.GetVarValue(municipality.Variable, {.Decimals = 0});
        if (!former) return former.Index;
        const std::string merged = document.Description().GetKommuneSkift(former.Value);
        if (merged.empty()) continue;
        if (const Error error = SetWithoutDialogs(document, municipality.Variable, merged); error != Error::None) {
            return error;
        }
    }
    return Error::None;
}

Error PrepareValues(TTavoDoc& document, const YearChange& change) {
    static_cast<void>(document.RunProcedure(kOwnerChange));
    if (change.Flags & kSaveNotes) TransferNotes(document, change);
    if (change.Flags & kSaveOpeningBalances) {
        DocumentBalances balances(document);
        document.VariableTable().CaptureUltimoValues(balances);
    }
    if (const Error error = document.RunProcedure(kPrepareValues); error != Error::None) return error;
    const bool crossesReform = change.From < kMunicipalReformYear && change.To >= kMunicipalReformYear;
    return crossesReform ? MergeMunicipalities(document) : Error::None;
}

/// The old year and its period come back with the values. Dates that the script has moved on by itself stay.
void PutNewYearBack(TTavoDoc& document, DateRange formerPeriod) {
    const auto put = [&](std::string_view name, const std::string& text) {
        if (const Error error = document.WriteVariable(name, text); error != Error::None) RaiseYearChangeFailure(error);
    };
    put(kTaxYear, std::to_string(document.Year()));
    if (document.GetVarText(kStartDate) == formerPeriod.Start.Format())
        put(kStartDate, document.Period().Start.Format());
    if (document.GetVarText(kEndDate) == formerPeriod.End.Format()) put(kEndDate, document.Period().End.Format());
}

/// The notes' lines have moved on with their dates, so a field carries last year's part of them until its note's total
/// for the new year replaces it. A field that cannot take it keeps its value, as it would after an edit of the note.
void PutNoteTotals(TTavoDoc& document) {
    DocumentNotes& notes = document.Notes();
    const std::vector<std::string> names = notes.Names();
    for (const std::string& name : names) static_cast<void>(notes.UpdateNoteAmount(name));
}

Error CarryThroughFile(TTavoDoc& document, const YearChange& change, const std::filesystem::path& file) {
    // Notes that no server has moved would come out with the old year's dates and amounts.
    WriteDocFile(document, file, document.RunningNotes() ? change.Flags : change.Flags & ~kSaveNotes);
    const DateRange formerPeriod = document.Period();
    return document.ReplaceYear(change.To, [&] {
        if (OpenDoc(document, file, {.OnValuesRead = [&] { PutNewYearBack(document, formerPeriod); }}) != Error::None) {
            return Error::DocumentFormat;
        }
        PutNoteTotals(document);
        if (const Error error = document.RunProcedure(kAfterYearIsSet); error != Error::None) return error;
        document.UpdateAllForms();
        document.SetModified();
        return Error::None;
    });
}

}  // namespace

void RaiseYearChangeFailure(Error index) {
    throw ETavoExcpt(index, {}, "Skift år"_dk);
}

void ChangeYear(TTavoDoc& document, const YearChange& change) {
    if (!document.Description().HasYear(change.To)) RaiseYearChangeFailure(Error::YearNotInstalled);
    if (!document.Script().Objects().Procedures.Find(SymbolCode(kPrepareValues))) {
        RaiseYearChangeFailure(Error::ProcedureNotFound);
    }

    const std::filesystem::path formerFile = document.GetFilePath();
    const PrivateFolder folder;
    const Undo undo(document, folder / "notes");
    Error result = Error::None;
    try {
        if (const Error error = PrepareValues(document, change); error != Error::None) RaiseYearChangeFailure(error);
        result = CarryThroughFile(document, change, folder / kYearChangeFileName);
    } catch (...) {
        undo.Restore();
        throw;
    }
    if (result != Error::None) {
        undo.Restore();
        ShowErrorBox(result, TErrorTable::FindMessage(result), "TZQMainWindow::ChangeYear");
        RaiseYearChangeFailure(result);
    }
    document.Host().AddRecentFile(formerFile);
}

}  // namespace tavolin
