#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "core/error.h"
#include "core/files/file_failure.h"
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

    /// From now on the target is replaced only while it is still the file of this stamp, or with none while there is
    /// no file; that is checked at the last moment. Whoever asked first whether it may be replaced gives what it saw.
    void RequireTarget(std::optional<FileStamp> seen);
    /// What `Commit` gives when the target is no longer as required. Nothing has changed then, and the temporary file
    /// may yet be put in place by another `Commit`.
    static std::error_code TargetChanged();

    /// Puts the temporary file in the target's place. The caller must have seen that all its writes succeeded.
    [[nodiscard]] std::error_code Commit();
    /// After a `Commit`: the file that is now in the target's place.
    const std::optional<FileStamp>& Written() const { return fWritten; }

private:
    std::error_code FileError() const;

    std::filesystem::path fTarget;
    TTavoWin32File fFile;
    bool fPending = false;
    std::optional<std::optional<FileStamp>> fRequired;
    std::optional<FileStamp> fWritten;
};

/// Keeps the saves of the program's other instances on this machine out of a folder, while one of them checks a file
/// there and puts a new one in its place. It locks the folder itself, so it leaves nothing beside the user's files, and
/// the system lets go of it when its process ends, however that ends. Where a folder cannot be locked, and on a shared
/// folder for the instances of other machines, only the checks of a save protect the file.
class FolderLock {
public:
    /// The folder in which a `FileReplacement` of the file writes. It is not locked yet.
    explicit FolderLock(const std::filesystem::path& file);
    ~FolderLock() { Unlock(); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// False when another instance kept the folder locked for all of `patience`. True also when the folder cannot be
    /// locked at all: that must not stop a save.
    [[nodiscard]] bool Lock(std::chrono::milliseconds patience);
    void Unlock();

private:
    std::filesystem::path fFolder;
    int fDescriptor = -1;
};

/// Removes what the saves of processes that have ended left beside a file: each is a part of a user's data, hidden,
/// that nothing else would ever remove. Only regular files under the names that a `FileReplacement` gives are taken;
/// links are not followed.
void RemoveLeftoverTemporaryFiles(const std::filesystem::path& file);

/// Creates or replaces a file with the given bytes, through a `FileReplacement`.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& target, std::string_view bytes);

}  // namespace tavolin
