#include "document/document.h"

#include <algorithm>

#include "core/files/paths.h"
#include "document/balances.h"
#include "document/document_notes.h"
#include "document/loaded_year.h"
#include "document/periods/doc_array.h"
#include "document/script_names.h"
#include "script/objects/text_list.h"

namespace tavolin {

bool TTavoDoc::IsInitialised() const {
    return fYear->Initialised;
}

bool TTavoDoc::HasScript(const EDocument& script) const {
    return fYear->Script.get() == &script && !fYear->ViewClosed;
}

DocumentView& TTavoDoc::View() const {
    return *fYear->View;
}

EDocumentAPI& TTavoDoc::Script() const {
    return *fYear->Script;
}

TTavoXMLScriptFile& TTavoDoc::Description() const {
    return *fYear->Description;
}

const TTavoVersionInfo& TTavoDoc::Versions() const {
    return *fYear->Versions;
}

const TVarList& TTavoDoc::VariableTable() const {
    return *fYear->VarList;
}

DocumentOptions& TTavoDoc::Options() {
    return fYear->Options;
}

DocumentNotes& TTavoDoc::Notes() const {
    return fParent ? fParent->Notes() : *fNotes;
}

TNoteHandler* TTavoDoc::RunningNotes() {
    return Notes().Running();
}

int TTavoDoc::Year() const {
    return fYear->Year;
}

std::string TTavoDoc::ProgramVersion() const {
    return Description().GetProgramVersion();
}

void TTavoDoc::SetFilePath(std::filesystem::path path, std::optional<FileStamp> stamp) {
    const std::string formerName = DocumentName();
    fFilePath = std::move(path);
    fFileStamp = stamp;
    if (DocumentName() != formerName) View().UpdateCaption();
}

std::string TTavoDoc::DocumentName() const {
    const std::string name = PathText(GetFilePath().stem());
    return name.empty() ? "(Uden navn)" : name;
}

bool TTavoDoc::IsModified() const {
    return fModified || std::ranges::any_of(fPeriods, &TTavoDoc::fModified);
}

void TTavoDoc::ClearModified() {
    fModified = false;
    for (TTavoDoc* period : fPeriods) period->fModified = false;
}

void TTavoDoc::Show(bool show) {
    View().Show(show);
    fInteractive = show;
}

void TTavoDoc::UpdateAllForms() {
    View().UpdateAllForms();
}

void TTavoDoc::RedrawForms(bool remeasure) {
    View().RedrawForms(remeasure);
    if (!HasPeriods()) return;
    for (TTavoDoc* period : fPeriods) period->RedrawForms(remeasure);
}

const TPrintOptions& TTavoDoc::GetPrintOptions() const {
    return fParent ? fParent->GetPrintOptions() : fYear->Options.Print;
}

void TTavoDoc::SetPrintOptions(const TPrintOptions& options) {
    TPrintOptions& own = fYear->Options.Print;
    const std::int32_t officeLanguage = own.OfficeLanguageID;
    own.CopySettings(options);
    own.OfficeLanguageID = officeLanguage;
}

DateRange TTavoDoc::Period() const {
    return fYear->Period;
}

Error TTavoDoc::SetPeriod(DateRange period) {
    Error result = Script().PutValue(SymbolCode(script_names::kStartDate), period.Start.Format());
    if (result == Error::None) result = Script().PutValue(SymbolCode(script_names::kEndDate), period.End.Format());
    fYear->Period = result == Error::None ? period : DateRange();
    return result;
}

Error TTavoDoc::CreatePeriods(std::span<const std::string> dates) {
    for (const std::string& date : dates) {
        if (const Error error = CreatePeriode(date); error != Error::None) return error;
    }
    return Error::None;
}

std::vector<std::string> TTavoDoc::GetPeriodTexts() const {
    std::vector<std::string> texts{Period().Start.Format()};
    for (const TTavoDoc* period : fPeriods) texts.push_back(period->Period().End.Format());
    return texts;
}

std::shared_ptr<TDocArray> TTavoDoc::CreateDocArray(DateRange) {
    return std::make_shared<TDocArray>(*this, DateRange());
}

Error TTavoDoc::RecalcEjerSkift() {
    Error result = Error::None;
    for (std::size_t i = 0; i < fPeriods.size(); ++i) {
        Error outcome = fPeriods[i]->RunProcedure(script_names::kOwnerChange);
        if (i + 1 < fPeriods.size()) {
            DocumentBalances source(*fPeriods[i]);
            DocumentBalances target(*fPeriods[i + 1]);
            outcome = fPeriods[i]->VariableTable().ForEach(source, target);
        }
        if (outcome != Error::None) result = outcome;
    }
    return result;
}

std::optional<std::vector<std::string>> TTavoDoc::TextList(std::string_view name) const {
    const ETextList* list = Script().FindTextList(SymbolCode(name));
    return list ? std::optional(list->Texts().Items()) : std::nullopt;
}

}  // namespace tavolin
