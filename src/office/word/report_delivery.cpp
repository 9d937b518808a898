#include "office/word/report_delivery.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/desktop.h"
#include "core/drawing/printer.h"
#include "core/files/file_replacement.h"
#include "core/files/paths.h"
#include "core/files/private_folder.h"
#include "core/files/system_file.h"
#include "core/text.h"
#include "document/document.h"
#include "document/document_host.h"
#include "document/periods/doc_array.h"

namespace tavolin {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kStep = "TWordPrintoutImpl::PrintDoc";

/// LibreOffice writes the dictionary of each page uncompressed.
int CountPages(std::string_view pdf) {
    constexpr std::string_view kPage = "/Type/Page/";
    int pages = 0;
    for (std::size_t at = 0; (at = pdf.find(kPage, at)) != std::string_view::npos; at += kPage.size()) ++pages;
    return std::max(pages, 1);
}

/// A name that any file system takes, that stays in its folder and that is not hidden.
std::string SafeFileName(std::string_view name) {
    constexpr std::size_t kMaxLength = 80;
    constexpr std::string_view kForbidden = R"(/\:*?"<>|)";
    std::string safe(name.substr(0, kMaxLength));
    std::ranges::replace_if(
        safe, [&](char character) { return IsControl(character) || kForbidden.find(character) != kForbidden.npos; },
        '_');
    safe.erase(safe.find_last_not_of(". ") + 1);
    safe.erase(0, safe.find_first_not_of(". "));
    return safe.empty() ? "Udskrift" : ToUtf8(safe);
}

fs::path UnusedFile(const fs::path& folder, const std::string& name) {
    fs::path file = folder / (name + ".docx");
    for (int number = 2; fs::exists(fs::symlink_status(file)); ++number)
        file = folder / fmt::format("{} ({}).docx", name, number);
    return file;
}

}  // namespace

Error PrintReports(std::span<Report> reports, const WordJob& job, Desktop& desktop, const PrintoutStatus& status) {
    const PrivateFolder folder;
    std::vector<fs::path> files;
    for (Report& report : reports) {
        files.push_back(folder / fmt::format("{}.docx", files.size() + 1));
        status.RunStep(kStep, [&] { report.Document.Save(files.back()); });
    }

    status.SetProgressText(ProgressLine::Detail, "Udskriver");
    const Desktop::Conversion conversion = desktop.Convert(files, "pdf", folder.Path(), [&] {
        status.ProcessEvents();
        return !status.IsAborted();
    });
    if (status.IsAborted()) return Error::PrintCancelled;
    if (conversion != Desktop::Conversion::Done) RaiseNotConverted(conversion, "udskriften til PDF");

    for (fs::path& file : files) {
        file.replace_extension(".pdf");
        if (const Error result = job.Output.PrintPdf(file); result != Error::None) return result;
        job.PageCounter += CountPages(ReadWholeFile(file).value_or(""));
    }
    return Error::None;
}

void OpenReports(std::span<Report> reports, const WordJob& job, Desktop& desktop, const PrintoutStatus& status) {
    const fs::path folder = job.Documents.Owner().Host().UserFolder();
    std::vector<fs::path> files;
    status.RunStep(kStep, [&] {
        // A report that cannot be made, such as one with a damaged entry, leaves none of the others in the folder.
        std::vector<std::string> contents;
        for (Report& report : reports) contents.push_back(report.Document.ToBytes());
        fs::create_directories(folder);
        for (std::size_t index = 0; index < reports.size(); ++index) {
            const fs::path& file = files.emplace_back(UnusedFile(folder, SafeFileName(reports[index].Name)));
            if (const std::error_code failure = ReplaceFile(file, contents[index]))
                throw fs::filesystem_error("", file, failure);
            ++job.PageCounter;
        }
    });
    for (const fs::path& file : files) {
        if (desktop.OpenFile(file)) continue;
        throw ETavoExcpt(Error::WordNotAvailable,
                         "Intet program kan åbne dokumentet, som er gemt i "_dk + PathText(file), kWordPrintoutTrace);
    }
}

}  // namespace tavolin
