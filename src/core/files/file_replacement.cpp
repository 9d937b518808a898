#include "core/files/file_replacement.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/core.h>

#include "core/encoding.h"
#include "core/files/paths.h"

namespace tavolin {

namespace fs = std::filesystem;

namespace {

std::error_code SystemError(int number) {
    return {number, std::generic_category()};
}

/// Also follows a link whose target does not exist yet.
fs::path FollowLinks(fs::path path) {
    constexpr int kMaxLinks = 40;
    std::error_code error;
    for (int i = 0; i < kMaxLinks && fs::is_symlink(path, error); ++i) {
        path = path.parent_path() / fs::read_symlink(path, error);
    }
    return path;
}

/// Renaming needs no right to the file itself, so the user's protection has to be looked at here.
std::error_code CheckReplaceable(const fs::path& target, const struct stat& status) {
    if (!S_ISREG(status.st_mode)) return SystemError(S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return SystemError(EACCES);
    return ::access(target.c_str(), W_OK) == 0 ? std::error_code() : SystemError(errno);
}

/// As far as the user and the file system allow: a save does not fail for the sake of these.
void CopyOwnerAndPermissions(const struct stat& status, const fs::path& file) {
    [[maybe_unused]] const bool owned = ::chown(file.c_str(), status.st_uid, status.st_gid) == 0 ||
                                        ::chown(file.c_str(), static_cast<uid_t>(-1), status.st_gid) == 0;
    ::chmod(file.c_str(), status.st_mode & ACCESSPERMS);
}

/// The rename has happened either way; this only hastens it to the disk.
void SyncFolder(const fs::path& folder) {
    TTavoWin32File file(folder.empty() ? "." : folder);
    if (file.Open(TTavoWin32File::Mode::Read)) file.Sync();
}

}  // namespace

FileReplacement::FileReplacement(const fs::path& target) : fTarget(FollowLinks(target)) {}

FileReplacement::~FileReplacement() {
    if (fPending) ::unlink(fFile.GetFileName().c_str());
}

std::error_code FileReplacement::FileError() const {
    return SystemError(fFile.LastError());
}

std::error_code FileReplacement::Begin() {
    if (!fTarget.has_filename()) return SystemError(ENOENT);
    struct stat status{};
    const bool exists = ::stat(fTarget.c_str(), &status) == 0;
    if (!exists && errno != ENOENT) return SystemError(errno);
    if (const std::error_code refusal = exists ? CheckReplaceable(fTarget, status) : std::error_code()) return refusal;

    for (int attempt = 0; !fPending; ++attempt) {
        fFile.SetFileName(fTarget.parent_path() / fmt::format(".tavolin-{}-{}.tmp", ::getpid(), attempt));
        fPending = fFile.Open(TTavoWin32File::Mode::CreateNew);
        if (!fPending && fFile.LastError() != EEXIST) return FileError();
    }
    if (exists) CopyOwnerAndPermissions(status, fFile.GetFileName());
    return {};
}

std::error_code FileReplacement::Commit() {
    if (!fPending) return SystemError(EBADF);
    if (!fFile.IsOpen() && !fFile.Open(TTavoWin32File::Mode::Read)) return FileError();
    if (!fFile.Sync() || !fFile.Close()) return FileError();
    if (::rename(fFile.GetFileName().c_str(), fTarget.c_str()) != 0) return SystemError(errno);
    fPending = false;
    SyncFolder(fTarget.parent_path());
    return {};
}

std::error_code ReplaceFile(const fs::path& target, std::string_view bytes) {
    FileReplacement replacement(target);
    if (const std::error_code error = replacement.Begin()) return error;
    if (!replacement.File().Write(bytes)) return SystemError(replacement.File().LastError());
    return replacement.Commit();
}

std::string WriteFailureReason(int systemError) {
    switch (systemError) {
        case EACCES:
        case EPERM:
        case EROFS: return "Filen eller dens mappe er skrivebeskyttet";
        case ENOENT: return "Mappen findes ikke";
        case ENOSPC: return "Disken er fuld";
        default: return {};
    }
}

std::string NotWrittenText(const fs::path& file, int systemError) {
    std::string reason = WriteFailureReason(systemError);
    if (reason.empty()) reason = FromUtf8(std::system_category().message(systemError));
    return fmt::format("{} kunne ikke skrives: {}", PathText(file), reason);
}

void RaiseNotWritten(Error index, std::string_view headline, const fs::path& file, int systemError,
                     std::string_view step, std::string_view function) {
    std::string message = fmt::format("{}\n{}", headline, NotWrittenText(file, systemError));
    if (!WriteFailureReason(systemError).empty()) throw EWriteExcpt(index, message);
    message += fmt::format("\nFejlkode = {}", systemError);
    if (!step.empty()) message += fmt::format("\n{}", step);
    throw ETavoExcpt(index, message, function);
}

void RaiseNotPrinted(const fs::path& file, int systemError) {
    throw EWriteExcpt(Error::Printing, fmt::format("{}\n{}", TErrorTable::FindMessage(Error::Printing),
                                                   NotWrittenText(file, systemError)));
}

}  // namespace tavolin
