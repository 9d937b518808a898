#include "core/files/system_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tavolin {
namespace {

int FlagsOf(TTavoWin32File::Mode mode) {
    switch (mode) {
        case TTavoWin32File::Mode::CreateNew: return O_WRONLY | O_CREAT | O_EXCL;
        case TTavoWin32File::Mode::Append: return O_WRONLY | O_CREAT;
        case TTavoWin32File::Mode::Read: break;
    }
    // A pipe in the place of a file must not make the program wait.
    return O_RDONLY | O_NONBLOCK;
}

FileStamp StampFrom(const struct stat& status) {
    return {.Device = status.st_dev,
            .Inode = status.st_ino,
            .Size = status.st_size,
            .ModifiedSeconds = status.st_mtim.tv_sec,
            .ModifiedNanoseconds = status.st_mtim.tv_nsec};
}

}  // namespace

std::optional<FileStamp> StampOf(const std::filesystem::path& fileName) {
    struct stat status{};
    if (::stat(fileName.c_str(), &status) != 0) return std::nullopt;
    return StampFrom(status);
}

std::optional<FileStamp> StampOfName(const std::filesystem::path& fileName) {
    struct stat status{};
    if (::lstat(fileName.c_str(), &status) != 0) return std::nullopt;
    return StampFrom(status);
}

bool TTavoWin32File::Record(bool succeeded) {
    fLastError = succeeded ? 0 : errno != 0 ? errno : EIO;
    return succeeded;
}

bool TTavoWin32File::Open(Mode mode) {
    if (!Close()) return false;
    constexpr mode_t kNewFilePermissions = 0666;
    fDescriptor = ::open(fFileName.c_str(), FlagsOf(mode) | O_CLOEXEC, kNewFilePermissions);
    if (!Record(IsOpen())) return false;
    fPosition = 0;
    return mode != Mode::Append || Seek(GetSize());
}

bool TTavoWin32File::Close() {
    if (!IsOpen()) return true;
    fPosition = -1;
    return Record(::close(std::exchange(fDescriptor, -1)) == 0);
}

bool TTavoWin32File::Seek(std::int64_t offset) {
    fPosition = ::lseek(fDescriptor, offset, SEEK_SET);
    return Record(fPosition >= 0);
}

std::optional<std::size_t> TTavoWin32File::Read(std::span<char> buffer) {
    std::size_t total = 0;
    while (total < buffer.size()) {
        const ssize_t count = TEMP_FAILURE_RETRY(::read(fDescriptor, buffer.data() + total, buffer.size() - total));
        if (!Record(count >= 0)) return std::nullopt;
        if (count == 0) break;
        total += count;
        fPosition += count;
    }
    return total;
}

bool TTavoWin32File::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        errno = 0;
        const ssize_t count = TEMP_FAILURE_RETRY(::write(fDescriptor, bytes.data(), bytes.size()));
        if (!Record(count > 0)) return false;
        bytes.remove_prefix(count);
        fPosition += count;
    }
    return true;
}

bool TTavoWin32File::Sync() {
    // EINVAL: the file system has nothing to sync with.
    return Record(::fsync(fDescriptor) == 0 || errno == EINVAL);
}

std::int64_t TTavoWin32File::GetSize() const {
    struct stat status{};
    return ::fstat(fDescriptor, &status) == 0 && S_ISREG(status.st_mode) ? status.st_size : 0;
}

std::optional<FileStamp> TTavoWin32File::Stamp() const {
    struct stat status{};
    if (!IsOpen() || ::fstat(fDescriptor, &status) != 0) return std::nullopt;
    return StampFrom(status);
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& fileName) {
    std::optional<FileContent> content = ReadFileOrError(fileName).Content;
    if (!content) return std::nullopt;
    return std::move(content->Bytes);
}

FileReading ReadFileOrError(const std::filesystem::path& fileName) {
    TTavoWin32File file(fileName);
    if (!file.Open(TTavoWin32File::Mode::Read)) return {.SystemError = file.LastError()};
    const std::optional<FileStamp> stamp = file.Stamp();
    if (!stamp) return {.SystemError = errno != 0 ? errno : EIO};
    // One byte more than the size, so that what is no regular file fails here and does not count as empty.
    std::string bytes(file.GetSize() + 1, '\0');
    const std::optional<std::size_t> count = file.Read(bytes);
    if (!count) return {.SystemError = file.LastError()};
    bytes.resize(*count);
    return {.Content = FileContent{std::move(bytes), *stamp}};
}

}  // namespace tavolin
