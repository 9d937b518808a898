#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <vector>

#include "core/files/api_file.h"
#include "core/files/private_folder.h"

namespace tavolin {

/// Writes a file, with the folders that lead to it, and gives its path.
std::filesystem::path WriteTestFile(const std::filesystem::path& path, std::string_view bytes);

/// Throws when the file cannot be read.
std::string ReadTestFile(const std::filesystem::path& path);

/// A zip archive with one byte changed in the packed content of the entry, so that it fails its checksum or cannot be
/// unpacked. Throws when the archive has no such entry.
std::string WithDamagedEntry(std::string zip, std::string_view entry);

/// The sorted names of what a folder holds.
std::vector<std::string> NamesInFolder(const std::filesystem::path& folder);

/// A full disk: while it lives, the process cannot make any file longer than the given size.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::size_t size);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit fPrevious{};
};

/// Collects what is written to it, and fails once it would hold more than `Capacity`.
struct StringFile : APIFile {
    std::string Bytes;
    std::size_t Capacity = std::string::npos;
    bool Failed = false;

    std::size_t Read(std::span<char>) override { return 0; }
    void Write(std::string_view bytes) override {
        Failed = Failed || Bytes.size() + bytes.size() > Capacity;
        if (!Failed) Bytes += bytes;
    }
    void Seek(std::int64_t) override {}
    bool HasError() const override { return Failed; }
};

}  // namespace tavolin
