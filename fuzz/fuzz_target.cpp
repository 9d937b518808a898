#include "fuzz_target.h"

#include <cstdlib>
#include <map>

#include <fmt/core.h>

namespace tavolin {

std::unique_ptr<FuzzTarget> MakeFuzzTarget(std::string_view name) {
    const std::map<std::string_view, std::unique_ptr<FuzzTarget> (*)()> makers = {
        {"script", MakeScriptTarget},
        {"variable_table", MakeVariableTableTarget},
        {"parameter_tree", MakeParameterTreeTarget},
        {"document", MakeDocumentTarget},
        {"text_import", MakeTextImportTarget},
        {"form_codes", MakeFormCodesTarget},
        {"word_codes", MakeWordCodesTarget},
        {"metafile", MakeMetafileTarget},
        {"xlsx", MakeXlsxTarget},
        {"docx", MakeDocxTarget},
    };
    const auto maker = makers.find(name);
    if (maker == makers.end()) throw std::invalid_argument(fmt::format("There is no fuzz target \"{}\"", name));
    return maker->second();
}

void Require(Error result) {
    if (result != Error::None) throw ETavoExcpt(result, TErrorTable::FindMessage(result));
}

void Check(bool kept, std::string_view promise) {
    if (kept) return;
    fmt::print(stderr, "SUMMARY: broken promise: {}\n", promise);
    std::abort();
}

}  // namespace tavolin
