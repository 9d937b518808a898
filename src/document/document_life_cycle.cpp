#include "core/number_text.h"
#include "core/settings.h"
#include "core/text.h"
#include "document/document.h"
#include "document/document_host.h"
#include "document/document_notes.h"
#include "document/loaded_year.h"
#include "document/script_names.h"

namespace tavolin {
namespace {

constexpr std::string_view kDefaultCaseNo = "DummySagsNr";

Error TakePeriodFromScript(TTavoDoc& document) {
    const ReadResult<std::string> start = document.GetVarValue(script_names::kStartDate);
    if (!start) return start.Index;
    const ReadResult<std::string> end = document.GetVarValue(script_names::kEndDate);
    if (!end) return end.Index;
    return document.SetPeriod({TDateValue::Parse(start.Value), TDateValue::Parse(end.Value)});
}

ActualVersions ReadVersions(TTavoDoc& document) {
    const auto part = [&](std::string_view name) { return ParseInteger(Trim(document.GetVarText(name))).value_or(0); };
    return {.Script = {{part("Version.Major"), part("Version.Minor"), part("Version.Release")}},
            .Vartable = document.VariableTable().Version()};
}

}  // namespace

TTavoDoc::TTavoDoc(DocumentHost& host, TTavoDoc* parent)
    : fHost(host),
      fParent(parent),
      fNotes(parent ? nullptr : std::make_unique<DocumentNotes>(*this)),
      fYear(std::make_unique<LoadedYear>()) {}

TTavoDoc::~TTavoDoc() {
    TTavoDoc::FreeDoc();
}

Error TTavoDoc::InitDoc(std::string_view caseNo, int year) {
    fCaseNo = caseNo.empty() ? kDefaultCaseNo : caseNo;
    fYear = std::make_unique<LoadedYear>();
    fYear->Year = year;
    if (const Error error = LoadDescription(); error != Error::None) return error;
    if (const Error error = StartScript(); error != Error::None) return error;

    fYear->Options.Print.SetAddressCollection(Description().Addresses());
    CheckedReading options(fHost.UserSettings());
    fYear->Options.Load(options);
    if (!fParent) View().LoadOptions(options);
    options.Report();

    Script().ShowStartBox();
    if (std::unique_ptr<EForm> statusLine = Script().NewForm(SymbolCode("BundLinie"))) {
        View().CreateStatusForm(std::move(statusLine), CreateDocArray());
    }
    if (fNotes) fNotes->Start();
    View().RefreshNoteMarks();
    View().UpdateAllForms();

    fModified = false;
    fYear->Initialised = true;
    return Error::None;
}

Error TTavoDoc::LoadDescription() {
    if (fParent) {
        fYear->Description = fParent->fYear->Description;
        return Error::None;
    }
    if (Year() < 0) return Error::IllegalCall;
    fYear->Description = std::make_shared<TTavoXMLScriptFile>(Year(), fHost.Parameters());
    return fYear->Description->Init();
}

Error TTavoDoc::StartScript() {
    fYear->ScriptFile = Description().OpenScript();
    fYear->ScriptReader.emplace(*fYear->ScriptFile);
    fYear->Script = std::make_unique<TTavoDocAPI>(*this, *fYear);
    // The periods start from the year's definitions as the main document compiled them.
    if (fParent) {
        Script().SetDefinitions(fParent->Script().Definitions());
    } else if (fKeepsDefinitions) {
        Script().KeepDefinitions();
    }
    // The script may change the menus from its first procedure on.
    fYear->View = fHost.CreateView(*this);
    if (!Script().Open()) return Error::Unspecified;

    Error result = SetVarValue("SagsNr", fCaseNo, {.Silent = true});
    if (result == Error::None) result = TakePeriodFromScript(*this);

    // Also after a failure, which a script of the wrong version would explain.
    fYear->Versions.emplace(fHost.Parameters(), ReadVersions(*this));
    if (!fParent) fYear->Versions->Check();
    return result;
}

void TTavoDoc::FreeDoc() {
    SaveOptions();
    fYear->Close();
    if (fNotes) fNotes->Stop();
    fInteractive = false;
}

void TTavoDoc::SaveOptions() {
    // A document that never started has only defaults, and a period's copy misses what the user has changed since.
    if (!IsInitialised() || fParent) return;
    fYear->Options.Save(fHost.UserSettings());
    View().SaveOptions(fHost.UserSettings());
}

Error TTavoDoc::ReplaceYear(int year, const std::function<Error()>& fill) {
    SaveOptions();
    View().Show(false);
    std::unique_ptr<LoadedYear> other = std::exchange(fYear, std::make_unique<LoadedYear>());
    const std::filesystem::path formerPath = std::exchange(fFilePath, {});
    const std::optional<FileStamp> formerStamp = std::exchange(fFileStamp, {});
    const bool wasModified = fModified;

    const auto retireOther = [&] {
        other->Close();
        fFormerYear = std::move(other);
    };
    const auto turnBack = [&] {
        std::swap(fYear, other);
        retireOther();
        fFilePath = formerPath;
        fFileStamp = formerStamp;
        fModified = wasModified;
        View().Show(fInteractive);
    };

    Error result = Error::None;
    try {
        result = InitDoc(std::string(fCaseNo), year);
        if (result == Error::None) result = fill();
    } catch (...) {
        turnBack();
        throw;
    }
    result == Error::None ? retireOther() : turnBack();
    return result;
}

}  // namespace tavolin
