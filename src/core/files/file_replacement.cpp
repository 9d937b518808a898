#include "core/files/file_replacement.h"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <linux/magic.h>
#include <memory>
#include <signal.h>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <thread>
#include <unistd.h>

#include <fmt/core.h>

namespace tavolin {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporaryPrefix = ".tavolin-";
constexpr std::string_view kTemporarySuffix = ".tmp";

std::error_code SystemError(int number) {
    return {number, std::generic_category()};
}

std::string TemporaryName(pid_t process, int attempt) {
    return fmt::format("{}{}-{}{}", kTemporaryPrefix, process, attempt, kTemporarySuffix);
}

/// A number as `TemporaryName` writes it: digits only, without leading zeros.
template <typename Number>
std::optional<Number> WrittenNumber(std::string_view text) {
    if (text.empty() || text.front() < '0' || text.front() > '9' || (text.front() == '0' && text.size() > 1)) {
        return std::nullopt;
    }
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

/// The process that made a temporary file of this name; nothing for any other name.
std::optional<pid_t> TemporaryFileWriter(std::string_view name) {
    if (!name.starts_with(kTemporaryPrefix) || !name.ends_with(kTemporarySuffix)) return std::nullopt;
    name.remove_prefix(kTemporaryPrefix.size());
    name.remove_suffix(kTemporarySuffix.size());
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const std::optional<pid_t> process = WrittenNumber<pid_t>(name.substr(0, dash));
    if (!process || *process == 0 || !WrittenNumber<int>(name.substr(dash + 1))) return std::nullopt;
    return process;
}

double Seconds(const struct timespec& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

/// When the machine started, in seconds since the epoch.
std::optional<double> BootTime() {
    std::ifstream statistics("/proc/stat");
    for (std::string line; std::getline(statistics, line);) {
        if (line.starts_with("btime ")) return WrittenNumber<long long>(std::string_view(line).substr(6));
    }
    return std::nullopt;
}

/// When a process started, in seconds since the epoch.
std::optional<double> ProcessStart(pid_t process, double bootTime) {
    std::ifstream file(fmt::format("/proc/{}/stat", process));
    std::string status;
    std::getline(file, status);
    // The name in parentheses may hold anything; the start is the 20th field after it.
    const std::size_t nameEnd = status.rfind(')');
    if (nameEnd == std::string::npos) return std::nullopt;
    std::istringstream fields(status.substr(nameEnd + 1));
    std::string field;
    for (int i = 0; i < 20; ++i) fields >> field;
    const std::optional<long long> ticks = fields ? WrittenNumber<long long>(field) : std::nullopt;
    const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    if (!ticks || ticksPerSecond <= 0) return std::nullopt;
    return bootTime + static_cast<double>(*ticks) / static_cast<double>(ticksPerSecond);
}

/// Whether the process may still be writing a file that was last written at `written`. A process under the same
/// number that started later is another one; where its start cannot be read, it counts as the writer.
bool MayStillWrite(pid_t process, double written, std::optional<double> bootTime) {
    if (::kill(process, 0) != 0 && errno == ESRCH) return false;
    const std::optional<double> start = bootTime ? ProcessStart(process, *bootTime) : std::nullopt;
    // The boot time has whole seconds, and the clock may have been set since.
    constexpr double kClockMargin = 2;
    return !start || *start <= written + kClockMargin;
}

/// File systems that other machines may write as well. Their processes cannot be seen from here, so there only a
/// file's age tells that its save is over.
bool IsShared(const struct statfs& system) {
    switch (system.f_type) {
        case NFS_SUPER_MAGIC:
        case SMB_SUPER_MAGIC:
        case CIFS_SUPER_MAGIC:
        case SMB2_SUPER_MAGIC:
        case FUSE_SUPER_MAGIC:
        case V9FS_MAGIC:
        case CEPH_SUPER_MAGIC:
        case AFS_SUPER_MAGIC: return true;
        default: return false;
    }
}

/// Far longer than a save over a slow line takes.
constexpr double kSharedSaveLimit = 3600;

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
        fFile.SetFileName(fTarget.parent_path() / TemporaryName(::getpid(), attempt));
        fPending = fFile.Open(TTavoWin32File::Mode::CreateNew);
        if (!fPending && fFile.LastError() != EEXIST) return FileError();
    }
    if (exists) CopyOwnerAndPermissions(status, fFile.GetFileName());
    return {};
}

void FileReplacement::RequireTarget(std::optional<FileStamp> seen) {
    fRequired = seen;
}

std::error_code FileReplacement::TargetChanged() {
    return SystemError(ECANCELED);
}

std::error_code FileReplacement::Commit() {
    if (!fPending) return SystemError(EBADF);
    if (!fFile.IsOpen() && !fFile.Open(TTavoWin32File::Mode::Read)) return FileError();
    if (!fFile.Sync()) return FileError();
    const std::optional<FileStamp> written = fFile.Stamp();
    if (!fFile.Close()) return FileError();
    // The name may have been taken away meanwhile, by someone who could not see this process run, and another file
    // made under it, as appending by name does: that must not take the target's place.
    const std::optional<FileStamp> named = StampOfName(fFile.GetFileName());
    if (!written || !named || named->Device != written->Device || named->Inode != written->Inode) {
        return SystemError(ESTALE);
    }
    // Syncing takes long enough for another to save meanwhile, one that does not honour a `FolderLock`.
    if (fRequired && StampOf(fTarget) != *fRequired) return TargetChanged();
    if (::rename(fFile.GetFileName().c_str(), fTarget.c_str()) != 0) return SystemError(errno);
    fPending = false;
    fWritten = named;
    SyncFolder(fTarget.parent_path());
    return {};
}

FolderLock::FolderLock(const fs::path& file) : fFolder(FollowLinks(file).parent_path()) {
    if (fFolder.empty()) fFolder = ".";
}

bool FolderLock::Lock(std::chrono::milliseconds patience) {
    using namespace std::chrono_literals;
    if (fDescriptor >= 0) return true;
    fDescriptor = ::open(fFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fDescriptor < 0) return true;
    // A lock has no time limit of its own, and a signal must not stop the wait early.
    const auto until = std::chrono::steady_clock::now() + patience;
    for (;;) {
        if (::flock(fDescriptor, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno == EINTR) continue;
        const bool held = errno == EWOULDBLOCK;
        if (!held || std::chrono::steady_clock::now() >= until) {
            Unlock();
            return !held;
        }
        constexpr auto kPause = 5ms;
        std::this_thread::sleep_for(kPause);
    }
}

void FolderLock::Unlock() {
    // Closing lets go of the lock.
    if (fDescriptor >= 0) ::close(fDescriptor);
    fDescriptor = -1;
}

void RemoveLeftoverTemporaryFiles(const fs::path& file) {
    // Where a `FileReplacement` of the file puts them.
    const fs::path folder = FollowLinks(file).parent_path();
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.empty() ? "." : folder.c_str()), ::closedir);
    if (!listing) return;
    const int descriptor = ::dirfd(listing.get());
    struct statfs system{};
    const bool shared = ::fstatfs(descriptor, &system) != 0 || IsShared(system);
    const double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    const std::optional<double> bootTime = BootTime();

    while (const dirent* entry = ::readdir(listing.get())) {
        const std::optional<pid_t> writer = TemporaryFileWriter(entry->d_name);
        struct stat status{};
        if (!writer || ::fstatat(descriptor, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(status.st_mode)) {
            continue;
        }
        const double written = Seconds(status.st_mtim);
        if (shared && now - written < kSharedSaveLimit) continue;
        if (!MayStillWrite(*writer, written, bootTime)) ::unlinkat(descriptor, entry->d_name, 0);
    }
}

std::error_code ReplaceFile(const fs::path& target, std::string_view bytes) {
    FileReplacement replacement(target);
    if (const std::error_code error = replacement.Begin()) return error;
    if (!replacement.File().Write(bytes)) return SystemError(replacement.File().LastError());
    return replacement.Commit();
}

}  // namespace tavolin
