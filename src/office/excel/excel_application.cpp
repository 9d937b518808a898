#include "office/excel/excel_application.h"

#include <algorithm>

#include "core/desktop.h"
#include "core/files/paths.h"
#include "core/messages.h"
#include "office/excel/workbook_file.h"
#include "office/excel/xlsx/workbook.h"
#include "office/excel/xlsx/workbook_error.h"
#include "office/ooxml/office_format.h"

namespace tavolin {

namespace fs = std::filesystem;

bool TExcelApplication::Entry::IsListed() const {
    return LastUse > 0 && (IsNew || FileExists(File));
}

std::vector<fs::path> TExcelApplication::Workbooks() const {
    std::vector<fs::path> files;
    for (const Entry& entry : fEntries) {
        if (entry.IsListed()) files.push_back(entry.File);
    }
    return files;
}

fs::path TExcelApplication::ActiveWorkbook() const {
    const Entry* active = nullptr;
    for (const Entry& entry : fEntries) {
        if (entry.IsListed() && (!active || entry.LastUse > active->LastUse)) active = &entry;
    }
    return active ? active->File : fs::path();
}

std::unique_ptr<Workbook> TExcelApplication::Open(const fs::path& name) {
    std::unique_ptr<Workbook> workbook = Read(name);
    Activate(name);
    return workbook;
}

std::unique_ptr<Workbook> TExcelApplication::Read(const fs::path& name) {
    Entry& entry = EntryOf(name);
    if (!entry.IsNew && !FileExists(entry.File)) throw WorkbookError("Filen findes ikke");
    return Load(entry);
}

bool TExcelApplication::Add(const fs::path& folder) {
    const std::optional<fs::path> file = AskName(folder / "Mappe1");
    if (!file) return false;
    if (!FileExists(*file)) EntryOf(*file) = {.File = *file, .IsNew = true, .AddedSheets = {ValidSheetName({})}};
    Activate(*file);
    return true;
}

std::optional<fs::path> TExcelApplication::AskName(const fs::path& suggestion) const {
    std::optional<fs::path> file = fAskName(fs::path(suggestion) += kWorkbookExtension);
    if (!file) return std::nullopt;
    if (!HasExtension(*file, kWorkbookExtension)) *file += kWorkbookExtension;
    return FullPath(*file);
}

std::string TExcelApplication::ActiveSheet(const fs::path& file, const Workbook& workbook) {
    const std::string& chosen = EntryOf(file).ActiveSheet;
    return workbook.HasSheet(chosen) ? chosen : workbook.ActiveSheet();
}

void TExcelApplication::ActivateSheet(const fs::path& file, std::string sheet) {
    EntryOf(file).ActiveSheet = std::move(sheet);
}

void TExcelApplication::AddSheet(const fs::path& file, Workbook& workbook) {
    Entry& entry = EntryOf(file);
    entry.ActiveSheet = entry.AddedSheets.emplace_back(workbook.AddSheet());
}

bool TExcelApplication::Export(const fs::path& name, const std::function<std::string(Workbook&)>& write) {
    const fs::path source = WorkbookPath(name);
    std::unique_ptr<Workbook> workbook = Load(EntryOf(source));
    const bool isLegacy = !EntryOf(source).LegacyBytes.empty() || !HasExtension(source, kWorkbookExtension);
    const std::optional<fs::path> file = isLegacy ? AskName(fs::path(source).replace_extension()) : source;
    if (!file) return false;
    // The user may have worked on in the copy that an earlier export made.
    if (isLegacy && FileExists(*file)) workbook = Load(EntryOf(*file));

    std::string sheet = write(*workbook);
    SaveWorkbook(*workbook, *file);
    EntryOf(source).AddedSheets.clear();
    EntryOf(*file) = {.File = *file, .LastUse = ++fUses, .ActiveSheet = std::move(sheet)};
    if (!fDesktop.OpenFile(*file)) ShowMessage("Projektmappen er gemt som\n" + PathText(*file));
    return true;
}

TExcelApplication::Entry& TExcelApplication::EntryOf(const fs::path& name) {
    const fs::path file = WorkbookPath(name);
    const auto found = std::ranges::find(fEntries, file, &Entry::File);
    return found != fEntries.end() ? *found : fEntries.emplace_back(Entry{file});
}

std::unique_ptr<Workbook> TExcelApplication::Load(Entry& entry) {
    std::unique_ptr<Workbook> workbook;
    if (!FileExists(entry.File)) {
        workbook = std::make_unique<Workbook>();
    } else if (std::string bytes = ReadWorkbookBytes(entry.File); DetectOfficeFormat(bytes) != OfficeFormat::Legacy) {
        entry.LegacyBytes.clear();
        workbook = std::make_unique<Workbook>(std::move(bytes));
    } else {
        if (bytes != entry.LegacyBytes) entry.ConvertedBytes = ConvertLegacyWorkbook(fDesktop, bytes);
        entry.LegacyBytes = std::move(bytes);
        workbook = std::make_unique<Workbook>(entry.ConvertedBytes);
    }
    for (const std::string& sheet : entry.AddedSheets) {
        if (!workbook->HasSheet(sheet)) workbook->AddSheet(sheet);
    }
    return workbook;
}

}  // namespace tavolin
