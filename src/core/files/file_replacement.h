#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "core/files/system_file.h"

namespace tavolin {

/// The one way in which a user's file is written: a temporary file beside it, synced and then renamed over it.
/// Whatever happens, the target is wholly the old file or wholly the new. Links are followed, permissions are kept
/// and a read-only target is refused. Without a `Commit` the temporary file is removed.
class FileReplacement {
public:
    explicit FileReplacement(const std::filesystem::path& target);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    /// Creates and opens the temporary file. An error's value is errno.
    [[nodiscard]] std::error_code Begin();

    /// The temporary file. Others may append to it by its name, after the last write through this object.
    TTavoWin32File& File() { return fFile; }

    /// Puts the temporary file in the target's place. The caller must have seen that all its writes succeeded.
    [[nodiscard]] std::error_code Commit();
    /// After a `Commit`: the file that is now in the target's place.
    const std::optional<FileStamp>& Written() const { return fWritten; }

private:
    std::error_code FileError() const;

    std::filesystem::path fTarget;
    TTavoWin32File fFile;
    bool fPending = false;
    std::optional<FileStamp> fWritten;
};

/// Removes what the saves of processes that have ended left beside a file: each is a part of a user's data, hidden,
/// that nothing else would ever remove. Only regular files under the names that a `FileReplacement` gives are taken;
/// links are not followed.
void RemoveLeftoverTemporaryFiles(const std::filesystem::path& file);

/// Why a file could not be written, in the user's words; empty for a cause that has none.
std::string WriteFailureReason(int systemError);

/// Creates or replaces a file with the given bytes, through a `FileReplacement`.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& target, std::string_view bytes);

}  // namespace tavolin
