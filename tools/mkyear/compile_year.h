#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tavolin {

/// The bytes of a tax year's two binary files.
struct CompiledYear {
    std::string Script;
    std::string VariableTable;
};

/// UTF-8 text in the language of docs/mkyear.md, and the file name under which its faults are reported.
struct YearSource {
    std::string FileName;
    std::string Text;
};

/// A fault in a source. The message reads "file:line: what is wrong", in UTF-8.
class YearSourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Compiles the sources as if they were one text. Throws YearSourceError.
CompiledYear CompileYear(std::span<const YearSource> sources);

/// Compiles one text, reported as the file "source". Throws YearSourceError.
CompiledYear CompileYear(std::string_view text);

}  // namespace tavolin
