#include "app/workspace.h"

#include <QScopeGuard>

#include "app/user_folder.h"
#include "config/parameter_file.h"
#include "core/encoding.h"
#include "core/files/document_probe.h"
#include "core/files/file_failure.h"
#include "core/files/paths.h"
#include "core/messages.h"
#include "core/settings.h"
#include "document/file/opening.h"
#include "document/file/saving.h"
#include "document/periods/main_document.h"
#include "windows/document_windows.h"

namespace tavolin {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kStartFolderName = "Startbibliotek";
constexpr std::string_view kLastTaxYearName = "LastTaxYear";

struct ClosedDocument : QObject {
    ClosedDocument(QObject& parent, std::unique_ptr<TTavoDoc> document)
        : QObject(&parent), Document(std::move(document)) {}

    std::unique_ptr<TTavoDoc> Document;
};

void WarnOfFailure(Error result) {
    if (result != Error::None) ShowWarning(TErrorTable::FindMessage(result));
}

bool IsLastDayOfYear(TDateValue date) {
    return date.Month() == 12 && date.Day() == 31;
}

}  // namespace

Workspace::Workspace(const TTavoParamFile& parameters, Settings& settings)
    : fParameters(parameters),
      fSettings(settings),
      fUserFolder(MakeUserFolder(DataFolder())),
      fColorSchemes(fUserFolder, DataFolder()),
      fHistoryList(settings) {}

Workspace::~Workspace() = default;

void Workspace::LoadOptions() {
    CheckedReading settings(fSettings);
    fHistoryList.Load(settings);
    fStartFolder = settings.Path({Settings::kOptionsKey, kStartFolderName, "Indstillinger: Opstartsbibliotek"})
                       .value_or(fs::path());
    // 0 until a year was chosen; the years are those of the year files' names.
    fLastTaxYear = settings.Integer({Settings::kOptionsKey, kLastTaxYearName}, 0, {0, 9999}).value_or(0);
    settings.Report();
}

void Workspace::SaveOptions() {
    if (fStartFolder) fSettings.WritePath(Settings::kOptionsKey, kStartFolderName, *fStartFolder);
    if (fLastTaxYear) fSettings.WriteInteger(Settings::kOptionsKey, kLastTaxYearName, *fLastTaxYear);
    fHistoryList.Save();
    fColorSchemes.SaveIfModified();
}

void Workspace::OpenDocument(const DocumentFiles& files) {
    const DocumentFileInfo info = GetDocumentFileInfo(files.Document);
    // A file that is not there, or that cannot be opened, has no format error: say which it is, and why.
    if (info.SystemError != 0) return ShowWarning(NotReadText(info.FileName, info.SystemError));
    WarnOfFailure(ReadDocument(info, files));
}

void Workspace::NewDocument(int year, std::span<const DateRange> periods) {
    WarnOfFailure(CreateDocument({}, year, periods));
}

bool Workspace::CloseDocument() {
    if (fDocument && !CanClose(*fDocument)) return false;
    // It may have been closed while the question was open.
    if (!fDocument) return true;
    fHistoryList.AddFile(fDocument->GetFilePath());
    FreeDocument();
    return true;
}

fs::path Workspace::DataFolder() const {
    return fParameters.Folder().Path(SubFolder::Data);
}

fs::path Workspace::StartFolder() const {
    return fStartFolder.value_or(fs::path()).empty() ? FullPath(".") : *fStartFolder;
}

std::unique_ptr<DocumentView> Workspace::CreateView(TTavoDoc& document) {
    return CreateDocumentWindows(document, fCommands, fColorSchemes.Tree());
}

void Workspace::PrintItem(TTavoDoc& document, Symbol item, const EProcedure* procedure) {
    fCommands.PrintItem(document, item, procedure);
}

Error Workspace::ReadDocument(const DocumentFileInfo& info, const DocumentFiles& files) {
    if (info.Year < 1) return Error::DocumentFormat;
    if (info.Result != Error::None) return info.Result;

    std::vector<DateRange> periods;
    if (info.Periods) {
        for (const std::string& text : *info.Periods) periods.push_back(ParsePeriodText(text));
    }
    if (const Error error = CreateDocument(info.CaseNumber, info.Year, periods); error != Error::None) return error;

    const Error result =
        OpenDoc(*fDocument, info.FileName,
                {.DataPosition = info.DataPosition, .NotesFile = files.NotesImport, .TextFile = files.TextImport});
    if (result == Error::Read) {
        // The values are in place, but not under the file's name, which a save would otherwise replace.
        ShowWarning("Noterne i "_dk + PathText(info.FileName) +
                    " kunne ikke læses.\nBeregningen er åbnet uden noter og uden navn, så filen ikke overskrives."_dk);
        return Error::None;
    }
    if (result == Error::None) fHistoryList.RemoveFile(fDocument->GetFilePath());
    return result;
}

Error Workspace::CreateDocument(std::string_view caseNumber, int year, std::span<const DateRange> periods) {
    fDocument = periods.empty() ? std::make_unique<TTavoDoc>(*this) : std::make_unique<TTavoMainDoc>(*this);
    QScopeGuard undo([this] { FreeDocument(); });

    if (const Error error = fDocument->InitDoc(caseNumber, year); error != Error::None) return error;
    std::vector<std::string> splits;
    for (const DateRange period : periods) {
        if (!IsLastDayOfYear(period.End)) splits.push_back(period.End.Format());
    }
    if (const Error error = fDocument->CreatePeriods(splits); error != Error::None) return error;
    fDocument->Show(true);
    undo.dismiss();
    return Error::None;
}

/// The caller may be a handler of one of the document's own windows.
void Workspace::FreeDocument() {
    auto* const closed = new ClosedDocument(fClosedDocuments, std::move(fDocument));
    closed->deleteLater();
    closed->Document->FreeDoc();
}

}  // namespace tavolin
