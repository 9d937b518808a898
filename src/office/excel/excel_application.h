#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tavolin {

class Desktop;
class Workbook;

/// The workbooks that the user has opened, added or exported in this run, by their full paths.
///
/// It holds no workbook's content: a file is read anew for each use, so that no edit made elsewhere is overwritten.
/// Only an export writes. Sheet names are UTF-8. Failures are thrown; see failure_report.h.
class TExcelApplication {
public:
    /// Asks the user for a workbook's file, given a suggestion; nothing when cancelled.
    using NamePrompt = std::function<std::optional<std::filesystem::path>(const std::filesystem::path&)>;

    TExcelApplication(Desktop& desktop, NamePrompt askName) : fDesktop(desktop), fAskName(std::move(askName)) {}

    /// In the order of their first use, without those whose files have vanished.
    std::vector<std::filesystem::path> Workbooks() const;
    /// The listed workbook that was used last; empty when there is none.
    std::filesystem::path ActiveWorkbook() const;

    /// Reads a workbook, with the sheets added since it was saved. It becomes listed and active.
    std::unique_ptr<Workbook> Open(const std::filesystem::path& name);
    /// The same without making it active.
    std::unique_ptr<Workbook> Read(const std::filesystem::path& name);
    void Activate(const std::filesystem::path& name) { EntryOf(name).LastUse = ++fUses; }
    /// Asks for the file of a new workbook, which becomes listed and active. A file that exists keeps its content.
    /// False when the user cancels.
    bool Add(const std::filesystem::path& folder);
    /// `suggestion` has no extension. The answer is a full path that ends in ".xlsx".
    std::optional<std::filesystem::path> AskName(const std::filesystem::path& suggestion) const;

    /// In these `workbook` is what was read from `file`.
    std::string ActiveSheet(const std::filesystem::path& file, const Workbook& workbook);
    void ActivateSheet(const std::filesystem::path& file, std::string sheet);
    /// The new sheet becomes the active one.
    void AddSheet(const std::filesystem::path& file, Workbook& workbook);

    /// Reads the workbook, or starts one when the file is missing, lets `write` change it, saves it and shows it to
    /// the user. `write` gives the sheet that is active afterwards. For a legacy workbook the user names another file,
    /// which starts as its copy unless it exists; false when the user names none.
    bool Export(const std::filesystem::path& name, const std::function<std::string(Workbook&)>& write);

private:
    struct Entry {
        std::filesystem::path File;
        /// 0 for a file that has only been tried.
        int LastUse = 0;
        /// Added by the user and not saved yet.
        bool IsNew = false;
        std::vector<std::string> AddedSheets;
        std::string ActiveSheet;
        /// A legacy file as it was last read, and its conversion, which takes seconds.
        std::string LegacyBytes;
        std::string ConvertedBytes;

        bool IsListed() const;
    };

    Entry& EntryOf(const std::filesystem::path& name);
    std::unique_ptr<Workbook> Load(Entry& entry);

    Desktop& fDesktop;
    NamePrompt fAskName;
    std::vector<Entry> fEntries;
    int fUses = 0;
};

}  // namespace tavolin
