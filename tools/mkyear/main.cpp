#include <cstdlib>
#include <vector>

#include <fmt/core.h>

#include "core/files/file_replacement.h"
#include "mkyear/compile_year.h"

namespace tavolin {
namespace {

YearSource Load(const std::string& fileName) {
    std::optional<std::string> text = ReadWholeFile(fileName);
    if (!text) throw std::runtime_error(fileName + ": cannot be read");
    return {fileName, std::move(*text)};
}

void Store(const std::string& fileName, std::string_view bytes) {
    if (const std::error_code error = ReplaceFile(fileName, bytes)) throw std::system_error(error, fileName);
}

void Run(const std::vector<std::string>& arguments) {
    if (arguments.size() < 3) throw std::runtime_error("usage: mkyear <script file> <table file> <source>...");
    std::vector<YearSource> sources;
    for (const std::string& fileName : std::span(arguments).subspan(2)) sources.push_back(Load(fileName));
    const CompiledYear year = CompileYear(sources);
    Store(arguments[0], year.Script);
    Store(arguments[1], year.VariableTable);
}

}  // namespace
}  // namespace tavolin

int main(int argc, char** argv) {
    try {
        tavolin::Run({argv + 1, argv + argc});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
