#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class QWidget;

// The standard dialogs for files and folders. Each gives nothing when it is cancelled.

namespace tavolin {

struct FileQuestion {
    std::string Title;  ///< Empty for the usual one.
    /// Descriptions and patterns in turn, such as "XML files (*.xml)|*.XML". Patterns ignore case.
    std::string Filter;
    std::string DefaultExtension;  ///< Without its dot; added to a typed name that has none.
    std::filesystem::path Folder;
    std::filesystem::path FileName;
};

std::optional<std::filesystem::path> AskFileToOpen(QWidget* parent, const FileQuestion& question);

/// Asks before it gives the name of a file that exists.
std::optional<std::filesystem::path> AskFileToSave(QWidget* parent, const FileQuestion& question);

/// Opens at `startFolder` when that exists.
std::optional<std::filesystem::path> BrowseForFolder(QWidget* parent, std::string_view title,
                                                     const std::filesystem::path& startFolder);

/// Asks where to save a parameter file whose folder is missing; a `TParamFile::SavePrompt`.
std::optional<std::filesystem::path> PromptFileNameSave(const std::filesystem::path& presentName);

}  // namespace tavolin
