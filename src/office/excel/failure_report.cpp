#include "office/excel/failure_report.h"

#include "core/encoding.h"
#include "core/files/paths.h"
#include "core/messages.h"

namespace tavolin {

namespace {

std::string Headline(WorkbookUse use, const std::string& file) {
    if (use == WorkbookUse::Open) return file + " kunne ikke åbnes."_dk;
    return (use == WorkbookUse::Import ? "Importen fra " : "Eksporten til ") + file + " blev afbrudt.";
}

}  // namespace

bool ReportFailures(WorkbookUse use, const std::filesystem::path& workbook, const std::function<bool()>& work) {
    std::string reason;
    try {
        return work();
    } catch (const ETavoExcpt& failure) {
        if (failure.Fatal()) throw;
        reason = failure.Message().empty() ? TErrorTable::FindMessage(failure.Index()) : failure.Message();
    } catch (const std::runtime_error& failure) {
        reason = failure.what();
    }
    ShowWarning(Headline(use, PathText(workbook)) + "\n\n" + reason);
    return false;
}

}  // namespace tavolin
