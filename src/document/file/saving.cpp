#include "document/file/saving.h"

#include <chrono>
#include <string_view>

#include "core/encoding.h"
#include "core/files/file_failure.h"
#include "core/files/file_replacement.h"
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

/// As long as another instance may take to save a file, on a slow disk too.
constexpr std::chrono::seconds kSavePatience{5};
/// Why a save gave up waiting for another instance's. No system error stands for it, so that none is told as it.
constexpr std::string_view kSavingElsewhere = "En anden gemmer i samme mappe lige nu. Prøv igen om lidt."_dk;

/// Nothing locks the file while it is open, so another program, or another adviser on a shared folder, may have saved
/// it since; replacing that without a word would lose their work. A file that is gone is simply written, and so is
/// the file that the user has agreed to replace.
bool MayReplaceUnasked(const TTavoDoc& document, const std::filesystem::path& target,
                       const std::optional<FileStamp>& present, const std::optional<FileStamp>& agreed) {
    const std::optional<FileStamp>& known = document.GetFileStamp();
    std::error_code unknown;
    const std::filesystem::path& own = document.GetFilePath();
    if (!known || (target != own && !std::filesystem::equivalent(target, own, unknown))) return true;
    return !present || *present == *known || present == agreed;
}

bool AgreesToReplace(const TTavoDoc& document, const std::filesystem::path& target) {
    if (!document.IsInteractive()) return false;
    return ShowMessageBox({PathText(target) + " er blevet ændret, siden den blev åbnet. Vil du gemme alligevel?"_dk,
                           "Tavolin", MessageIcon::Warning, MessageButtons::YesNo}) == Answer::Yes;
}

/// Other instances wait to save in the target's folder from the moment this one looks at the file until its own is
/// in place, so that none replaces what another has just saved. The question is asked without the lock, as the user
/// may take long to answer, and after it the file is looked at again. Gives the file as written; false when the user
/// keeps the other file.
bool WriteOver(TTavoDoc& document, const std::filesystem::path& target, std::optional<FileStamp>& written) {
    FolderLock lock(target);
    std::optional<FileStamp> agreed;
    for (;;) {
        if (!lock.Lock(kSavePatience)) {
            RaiseNotWritten(Error::Write, "Dokumentet blev ikke gemt", target, kSavingElsewhere);
        }
        const std::optional<FileStamp> present = StampOf(target);
        if (MayReplaceUnasked(document, target, present, agreed)) {
            // It fails when someone who does not honour the lock, as on another machine, saved meanwhile.
            if (ReplaceDocFile(document, target, kSaveEverything, present, written)) return true;
            continue;
        }
        lock.Unlock();
        if (!AgreesToReplace(document, target)) return false;
        agreed = present;
    }
}

/// The document takes the chosen name only once the file is written, so that a failed write leaves neither a title
/// nor a next save that names a file which is not there.
bool SaveUnder(TTavoDoc& document, const std::optional<std::filesystem::path>& chosen) {
    std::optional<FileStamp> written;
    if (!chosen || !WriteOver(document, *chosen, written)) return false;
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
    const std::filesystem::path file = document.GetFilePath();
    std::optional<FileStamp> written;
    if (!WriteOver(document, file, written)) return false;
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
