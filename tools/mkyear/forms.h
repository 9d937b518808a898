#pragma once

#include "mkyear/source_reader.h"

namespace tavolin::mkyear {

struct Form {
    Code Name;
    Tokens Definition;
};

/// Reads what follows the keyword `form`.
Form ReadForm(SourceReader& in);

/// The form directory with the forms behind it, padded up to the place that it gives for the name table.
Tokens FormSection(std::span<const Form> forms);

}  // namespace tavolin::mkyear
