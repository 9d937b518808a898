#include "support/test_files.h"

#include <algorithm>
#include <csignal>
#include <fstream>

#include "core/files/system_file.h"

namespace tavolin {

std::filesystem::path WriteTestFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file << bytes << std::flush;
    return path;
}

std::string ReadTestFile(const std::filesystem::path& path) {
    std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) throw std::runtime_error("Cannot read " + path.string());
    return std::move(*bytes);
}

std::string WithDamagedEntry(std::string zip, std::string_view entry) {
    constexpr std::string_view kLocalHeader = "PK\3\4";
    constexpr std::size_t kHeaderSize = 30;
    const auto number = [&](std::size_t at, std::size_t size) {
        std::size_t value = 0;
        for (std::size_t byte = size; byte-- > 0;) value = value << 8 | static_cast<unsigned char>(zip.at(at + byte));
        return value;
    };
    for (std::size_t at = 0; (at = zip.find(kLocalHeader, at)) != std::string::npos; at += kLocalHeader.size()) {
        const std::size_t nameSize = number(at + 26, 2);
        if (zip.compare(at + kHeaderSize, nameSize, entry) != 0) continue;
        // The packed size stands here unless a descriptor follows the content.
        const std::size_t content = at + kHeaderSize + nameSize + number(at + 28, 2);
        zip.at(content + number(at + 18, 4) / 2) ^= 0x55;
        return zip;
    }
    throw std::runtime_error("No entry " + std::string(entry));
}

std::vector<std::string> NamesInFolder(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

FileSizeLimit::FileSizeLimit(std::size_t size) {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &fPrevious);
    const rlimit limit{size, fPrevious.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &fPrevious);
}

}  // namespace tavolin
