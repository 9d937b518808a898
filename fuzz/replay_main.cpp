#include <filesystem>

#include <fmt/core.h>

#include "fuzz_target.h"
#include "support/test_files.h"

namespace tavolin {
namespace {

namespace fs = std::filesystem;

void WriteSeeds(FuzzTarget& target, const fs::path& folder) {
    int number = 0;
    for (const std::string& seed : target.Seeds()) WriteTestFile(folder / fmt::format("seed-{}", ++number), seed);
}

/// A seed that is refused throws: the fuzzer would get nowhere from it.
void Replay(FuzzTarget& target, const fs::path& folder) {
    for (const std::string& seed : target.Seeds()) target.Read(seed);
    if (!fs::exists(folder)) return;
    for (const fs::path& file : fs::directory_iterator(folder)) {
        fmt::print(stderr, "{}\n", file.string());
        Accepts([&] { target.Read(ReadTestFile(file)); });
    }
}

}  // namespace
}  // namespace tavolin

int main(int argc, char** argv) try {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (arguments.size() == 3 && arguments[1] == "--write-seeds") {
        tavolin::WriteSeeds(*tavolin::MakeFuzzTarget(arguments[0]), arguments[2]);
    } else if (arguments.size() == 2) {
        tavolin::Replay(*tavolin::MakeFuzzTarget(arguments[0]), arguments[1]);
    } else {
        throw std::invalid_argument("Usage: fuzz_replay <target> [--write-seeds] <folder>");
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
