#include "office/word/word_printout_impl.h"

#include "core/messages.h"
#include "document/periods/doc_array.h"
#include "office/word/report_delivery.h"

namespace tavolin {

Error TWordPrintoutImpl::Print() {
    if (fJob.Documents.Count() == 0) return Error::NoDocuments;
    if (fRequests.empty()) return Error::None;

    TProgressForm window;
    PrintoutStatus status(&window);
    std::vector<Report> reports =
        DocumentMaker(fJob.Documents, fJob.PageCounter, fDesktop, status).MakeReports(fRequests);
    if (status.IsAborted()) return Error::PrintCancelled;
    if (fRequests.front().Options.PrintType != PrintRoute::WordKeepOpen)
        return PrintReports(reports, fJob, fDesktop, status);

    OpenReports(reports, fJob, fDesktop, status);
    window.Hide();
    ShowMessage("MS Word dokument klar!");
    return Error::None;
}

WordPrintoutFactory WordPrintouts(Desktop& desktop) {
    return [&desktop](const WordJob& job) { return std::make_unique<TWordPrintoutImpl>(job, desktop); };
}

}  // namespace tavolin
