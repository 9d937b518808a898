#pragma once

namespace tavolin {

class WordDocument;

/// Computes the results of the SET, REF and DOCPROPERTY fields, in headers and footers too. Other fields, and those
/// that name something unknown, are left to the program that shows the document.
void UpdateFields(WordDocument& document);

}  // namespace tavolin
