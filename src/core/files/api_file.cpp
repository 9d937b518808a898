#include "core/files/api_file.h"

#include "core/error.h"
#include "core/files/paths.h"
#include "core/files/system_file.h"

namespace tavolin {

std::size_t TTavoAPIFile::ReadAt(std::int64_t position, std::span<char> buffer) {
    Seek(position);
    return Read(buffer);
}

void TTavoAPIFile::WriteAt(std::int64_t position, std::string_view bytes) {
    Seek(position);
    Write(bytes);
}

std::size_t TTavoDiskFile::Read(std::span<char> buffer) {
    if (fFailed) return 0;
    const std::optional<std::size_t> count = fFile.Read(buffer);
    fFailed = !count;
    return count.value_or(0);
}

void TTavoDiskFile::Write(std::string_view bytes) {
    fFailed = fFailed || !fFile.Write(bytes);
}

void TTavoDiskFile::Seek(std::int64_t position) {
    if (!fFailed && position != fFile.GetPosition()) fFailed = !fFile.Seek(position);
}

TTavoMemoryFile TTavoMemoryFile::Load(const std::filesystem::path& fileName) {
    std::optional<std::string> bytes = ReadWholeFile(fileName);
    if (!bytes) throw ETavoExcpt(Error::Resource, PathText(fileName), "TTavoMemoryFile::TTavoMemoryFile");
    return FromBytes(std::move(*bytes));
}

std::size_t TTavoMemoryFile::Read(std::span<char> buffer) {
    if (fPosition < 0 || fPosition >= std::ssize(*fBytes)) return 0;
    const std::size_t count = fBytes->copy(buffer.data(), buffer.size(), fPosition);
    fPosition += static_cast<std::int64_t>(count);
    return count;
}

}  // namespace tavolin
