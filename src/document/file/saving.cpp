#include "document/file/saving.h"

#include "core/encoding.h"
#include "core/files/paths.h"
#include "core/messages.h"
#include "document/document.h"
#include "document/document_host.h"
#include "document/document_view.h"
#include "document/file/document_file.h"

namespace tavolin {
namespace {

/// A period's window saves the document that holds it: the file holds every period, and the main document keeps what
/// is known of it.
TTavoDoc& Whole(TTavoDoc& document) {
    return document.Parent() ? *document.Parent() : document;
}

std::optional<std::filesystem::path> PromptForFileNameSave(TTavoDoc& document) {
    return document.View().AskFileNameToSave(document.Host().StartFolder());
}

/// Nothing locks the file while it is open, so another program, or another adviser on a shared folder, may have saved
/// it since; replacing that without a word would lose their work. A file that is gone is simply written.
bool MayReplace(const TTavoDoc& document, const std::filesystem::path& target) {
    const std::optional<FileStamp>& known = document.GetFileStamp();
    std::error_code unknown;
    const std::filesystem::path& own = document.GetFilePath();
    if (!known || (target != own && !std::filesystem::equivalent(target, own, unknown))) return true;
    const std::optional<FileStamp> present = StampOf(target);
    if (!present || *present == *known) return true;
    if (!document.IsInteractive()) return false;
    return ShowMessageBox({PathText(target) + " er blevet ændret, siden den blev åbnet. Vil du gemme alligevel?"_dk,
                           "Tavolin", MessageIcon::Warning, MessageButtons::YesNo}) == Answer::Yes;
}

/// The document takes the chosen name only once the file is written, so that a failed write leaves neither a title
/// nor a next save that names a file which is not there.
bool SaveUnder(TTavoDoc& document, const std::optional<std::filesystem::path>& chosen) {
    if (!chosen || !MayReplace(document, *chosen)) return false;
    const std::optional<FileStamp> written = WriteDocFile(document, *chosen, kSaveEverything);
    DocumentHost& host = document.Host();
    // The open document is never among the recent files.
    host.AddRecentFile(document.GetFilePath());
    host.RemoveRecentFile(*chosen);
    document.SetFilePath(*chosen, written);
    document.ClearModified();
    return true;
}

}  // namespace

bool SaveDoc(TTavoDoc& shown) {
    TTavoDoc& document = Whole(shown);
    if (document.GetFilePath().empty()) {
        return document.IsInteractive() && SaveUnder(document, PromptForFileNameSave(document));
    }
    const std::filesystem::path& file = document.GetFilePath();
    if (!MayReplace(document, file)) return false;
    const std::optional<FileStamp> written = WriteDocFile(document, file, kSaveEverything);
    document.SetFilePath(file, written);
    document.ClearModified();
    return true;
}

bool SaveAs(TTavoDoc& shown) {
    TTavoDoc& document = Whole(shown);
    return SaveUnder(document, PromptForFileNameSave(document));
}

std::filesystem::path BaseCalculationName(int year) {
    return std::to_string(year) + ".tvd";
}

bool SaveAsBaseCalculation(TTavoDoc& document) {
    if (document.HasPeriods()) {
        ShowWarning(TErrorTable::FindMessage(Error::HasSubDocuments));
        return false;
    }
    WriteDocFile(document, document.Host().UserFolder() / BaseCalculationName(document.Year()), kSaveEverything);
    return true;
}

bool OfferToSave(TTavoDoc& document) {
    if (!document.IsInteractive()) return true;
    if (document.IsPrinting() || !document.View().ValidateAllFields()) return false;
    if (!document.IsModified() || document.Parent()) return true;

    const Answer answer = ShowMessageBox({document.DocumentName() + " er ændret!\nskal ændringerne gemmes?"_dk,
                                          "Dokumentet lukkes", MessageIcon::Warning, MessageButtons::YesNoCancel});
    return answer == Answer::Yes ? SaveDoc(document) : answer == Answer::No;
}

bool CanClose(TTavoDoc& document) {
    if (!OfferToSave(document)) return false;
    // The main form asks first and then the application: the user must not be asked twice.
    if (document.IsInteractive()) document.ClearModified();
    return true;
}

}  // namespace tavolin
