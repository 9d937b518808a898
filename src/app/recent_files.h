#pragma once

#include <filesystem>
#include <vector>

namespace tavolin {

class CheckedReading;
class Settings;

/// The most files that the list can be set to hold.
inline constexpr int kMaxRecentFiles = 16;

struct RecentFilesOptions {
    bool ShowList = true;
    int MaxLength = 4;
    /// Otherwise only the file's name is shown.
    bool ShowPath = true;
};

/// The documents that were closed last, newest first. The open one is not among them.
class TTavoHistoryList {
public:
    /// The list starts empty, with the usual options.
    explicit TTavoHistoryList(Settings& settings) : fSettings(settings) {}
    /// Reads the options and the list, without the files that are gone. Until then, the list is not saved, so that a
    /// stored one stays.
    void Load(CheckedReading& settings);
    void Save();

    /// Both do nothing while the list is switched off. A file that does not exist is not added.
    void AddFile(const std::filesystem::path& file);
    void RemoveFile(const std::filesystem::path& file);

    /// The full paths of the files to show.
    std::vector<std::filesystem::path> Files() const;

    const RecentFilesOptions& Options() const { return fOptions; }
    /// The list always has room for one file.
    void SetOptions(const RecentFilesOptions& options);

private:
    struct Entry {
        std::filesystem::path File;
        bool Visible = true;
    };

    void DropOldest();

    Settings& fSettings;
    RecentFilesOptions fOptions;
    /// How many of the numbered values the settings may hold.
    int fStoredLength = 0;
    bool fLoaded = false;
    std::vector<Entry> fEntries;
};

}  // namespace tavolin
