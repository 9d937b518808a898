#pragma once

#include <filesystem>
#include <vector>

namespace tavolin {

class Settings;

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
    /// Reads the options and the list, without the files that are gone. A value of another type throws; a list that
    /// was not read to its end is not saved either, so that the stored one stays.
    void Load();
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
