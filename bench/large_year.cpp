#include "large_year.h"

#include <stdexcept>

#include <fmt/format.h>

#include "document/file/saving.h"

namespace tavolin {

std::string LargeYear(const GeneratedYear& year) {
    constexpr int kFormLines = 25;
    std::string source = year.Source() + year.Keys() + std::string(kYearFrame) + "form Hoved \"Indkomst\" {\n";
    for (int i = 0; i < kFormLines; ++i) {
        source += fmt::format("\"Beløb\" field {} 20 12 input field {} 40 12\n", GeneratedYear::Name(0, i),
                              GeneratedYear::Name(GeneratedYear::kTopLayer, i));
    }
    return source + "}";
}

void SaveFilledDocument(TestHost& host, const GeneratedYear& year, const std::filesystem::path& file,
                        const std::vector<std::string>& periodEnds) {
    const auto document = host.NewDocument(periodEnds);
    for (int i = 0; i < year.Width(); ++i) {
        if (document->SetVarValue(GeneratedYear::Name(0, i), std::to_string(1000 + i)) != Error::None)
            throw std::runtime_error("an input is refused");
    }
    document->SetFilePath(file);
    SaveDoc(*document);
}

}  // namespace tavolin
