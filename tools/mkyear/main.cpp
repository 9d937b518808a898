#include <cstdlib>
#include <vector>

#include <fmt/core.h>

#include "core/files/file_replacement.h"
#include "mkyear/calculation.h"
#include "mkyear/compile_year.h"
#include "mkyear/drawing.h"
#include "mkyear/source_reader.h"
#include "mkyear/word_template.h"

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

constexpr const char* kUsage =
    "usage: mkyear year <script file> <table file> <source>...\n"
    "       mkyear template <file> <source>...\n"
    "       mkyear text|drawing|calculation <file> <source>";

std::vector<YearSource> LoadAll(std::span<const std::string> fileNames) {
    std::vector<YearSource> sources;
    for (const std::string& fileName : fileNames) sources.push_back(Load(fileName));
    return sources;
}

void MakeYear(std::span<const std::string> arguments) {
    const CompiledYear year = CompileYear(LoadAll(arguments.subspan(2)));
    Store(arguments[0], year.Script);
    Store(arguments[1], year.VariableTable);
}

std::string Convert(std::string_view command, const YearSource& source) {
    if (command == "text") return mkyear::ToWindows1252(source);
    if (command == "drawing") return CompileDrawing(source);
    if (command == "calculation") return CompileCalculation(source);
    throw std::runtime_error(kUsage);
}

void Run(const std::vector<std::string>& arguments) {
    if (arguments.size() > 3 && arguments[0] == "year") return MakeYear(std::span(arguments).subspan(1));
    if (arguments.size() > 2 && arguments[0] == "template")
        return Store(arguments[1], CompileWordTemplate(LoadAll(std::span(arguments).subspan(2))));
    if (arguments.size() != 3) throw std::runtime_error(kUsage);
    Store(arguments[1], Convert(arguments[0], Load(arguments[2])));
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
