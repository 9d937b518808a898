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
