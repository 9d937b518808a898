#include "app/recent_files.h"

#include <algorithm>
#include <string>

#include "core/encoding.h"
#include "core/files/paths.h"
#include "core/settings.h"

namespace tavolin {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kKey = Settings::kOptionsKey;
constexpr std::string_view kShowListName = "FilListe";
constexpr std::string_view kShowPathName = "HistFilVisSti";
constexpr std::string_view kLengthName = "FilListeLgd";
/// As the dialog of the list offers.
constexpr SettingRange<std::int32_t> kLengths{0, kMaxRecentFiles};
/// Where the options dialog of the list shows them.
constexpr DanishText kDialog = "Senest åbnede filer: "_dk;

std::string SlotName(int slot) {
    return "Fil" + std::to_string(slot);
}

}  // namespace

void TTavoHistoryList::Load(CheckedReading& settings) {
    const RecentFilesOptions defaults;
    const std::string showList = std::string(kDialog) + "Vis senest åbnede filer"_dk;
    const std::string length = std::string(kDialog) + "antal filer"_dk;
    const std::string showPath = std::string(kDialog) + "Vis fuldt stinavn"_dk;
    SetOptions(
        {.ShowList = settings.Bool({kKey, kShowListName, showList}, defaults.ShowList).value_or(fOptions.ShowList),
         .MaxLength =
             settings.Integer({kKey, kLengthName, length}, defaults.MaxLength, kLengths).value_or(fOptions.MaxLength),
         .ShowPath = settings.Bool({kKey, kShowPathName, showPath}, defaults.ShowPath).value_or(fOptions.ShowPath)});
    fStoredLength = fOptions.MaxLength;
    for (int slot = fStoredLength - 1; fOptions.ShowList && slot >= 0; --slot) {
        if (const auto file = settings.Path({kKey, SlotName(slot)})) AddFile(*file);
    }
    fLoaded = true;
}

void TTavoHistoryList::Save() {
    if (!fLoaded) return;
    fSettings.WriteBool(kKey, kShowListName, fOptions.ShowList);
    fSettings.WriteBool(kKey, kShowPathName, fOptions.ShowPath);
    fSettings.WriteInteger(kKey, kLengthName, fOptions.MaxLength);

    int slot = 0;
    for (const fs::path& file : Files()) fSettings.WritePath(kKey, SlotName(slot++), file);
    for (; slot < std::max(fStoredLength, fOptions.MaxLength); ++slot) fSettings.DeleteValue(kKey, SlotName(slot));
}

void TTavoHistoryList::AddFile(const fs::path& file) {
    if (!fOptions.ShowList || !FileExists(file)) return;
    RemoveFile(file);
    fEntries.insert(fEntries.begin(), {FullPath(file)});
    DropOldest();
}

void TTavoHistoryList::RemoveFile(const fs::path& file) {
    if (!fOptions.ShowList || file.empty()) return;
    std::erase_if(fEntries, [full = FullPath(file)](const Entry& entry) { return entry.File == full; });
}

std::vector<fs::path> TTavoHistoryList::Files() const {
    std::vector<fs::path> files;
    for (const Entry& entry : fEntries) {
        if (entry.Visible) files.push_back(entry.File);
    }
    return files;
}

void TTavoHistoryList::SetOptions(const RecentFilesOptions& options) {
    fOptions = options;
    fOptions.MaxLength = std::max(1, options.MaxLength);
    for (Entry& entry : fEntries) entry.Visible = options.ShowList && FileExists(entry.File);
    DropOldest();
}

void TTavoHistoryList::DropOldest() {
    if (std::ssize(fEntries) > fOptions.MaxLength) fEntries.resize(fOptions.MaxLength);
}

}  // namespace tavolin
