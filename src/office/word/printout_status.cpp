#include "office/word/printout_status.h"

#include <fmt/core.h>

#include "core/encoding.h"

namespace tavolin {

void PrintoutStatus::LeaveTemplate() {
    TemplateName.clear();
    CurTable = CurRow = CurColumn = std::nullopt;
}

void PrintoutStatus::SetProgressText(ProgressLine line, std::string_view text) const {
    if (fWindow) fWindow->SetText(line, text);
}

void PrintoutStatus::ShowTableProgress(std::string_view title) const {
    SetProgressText(ProgressLine::Step, fmt::format("Skabelon {}: tabel {}", title, CurTable.value() + 1));
}

void PrintoutStatus::ShowStepProgress(std::size_t number, std::string_view step, std::string_view unit) const {
    SetProgressText(ProgressLine::Detail, fmt::format("{}: {} {}", step, unit, number));
}

void PrintoutStatus::ProcessEvents() const {
    if (fWindow) fWindow->ProcessEvents();
}

void PrintoutStatus::RaiseError(Error index, std::string_view text, std::string_view reason) const {
    constexpr std::size_t kMaxLineLength = 80;
    std::string message = fmt::format("{}\n", text.substr(0, kMaxLineLength));
    if (!TemplateName.empty()) message += fmt::format("Skabelon: {}\n", TemplateName.substr(0, kMaxLineLength));
    if (CurTable) message += fmt::format("Tabel nr. {}\n", *CurTable + 1);
    if (CurRow && CurColumn)
        message += fmt::format("Celle ({}, {})\n", *CurColumn + 1, *CurRow + 1);
    else if (CurRow)
        message += "Række nr. "_dk + std::to_string(*CurRow + 1) + '\n';
    if (!reason.empty()) message += fmt::format("{}\n", reason);
    throw ETavoExcpt(index, message, kWordPrintoutTrace);
}

void RaiseNotConverted(Desktop::Conversion result, std::string_view what) {
    if (result == Desktop::Conversion::NoConverter) throw ETavoExcpt(Error::Printing, "LibreOffice blev ikke fundet");
    throw ETavoExcpt(Error::Printing, fmt::format("LibreOffice kunne ikke omdanne {}", what));
}

}  // namespace tavolin
