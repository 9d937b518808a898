#pragma once

#include <string_view>

namespace tavolin {

class EDocument;

/// The extra text of the format errors that concern no single object.
inline constexpr std::string_view kDocumentBuild = "EDocument::Build";

/// Reads a compiled script from its start through its form directory, into the document's variables and objects.
void LoadScript(EDocument& document);

}  // namespace tavolin
