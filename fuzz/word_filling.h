#pragma once

#include <string_view>

#include "small_case.h"

namespace tavolin {

/// Makes Word printouts of the small case's report.
class WordFilling {
public:
    enum class Kind { Report, LetterOfTwoForms };

    explicit WordFilling(const std::vector<std::string>& periodEnds = {});

    /// Fills the template and saves the result, which must be a document that can be read.
    void Fill(std::string_view reportTemplate, Kind kind = Kind::Report);
    /// The template of the report's base, its notes and its letter-head. It starts empty.
    void SetBase(std::string_view baseTemplate);

private:
    SmallCaseHost fHost;
    std::unique_ptr<TTavoDoc> fDocument;
};

}  // namespace tavolin
