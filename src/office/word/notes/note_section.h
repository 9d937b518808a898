#pragma once

#include <filesystem>

namespace tavolin {

class TemplateReader;
class WordDocument;
struct FillContext;

/// Appends the notes that the document's tables refer to, on a new page below the logo template. Without such
/// notes the document stays as it is, and a logo template that cannot be read is left out.
void ProcessNotes(WordDocument& document, const std::filesystem::path& logoTemplate, TemplateReader& templates,
                  const FillContext& context);

}  // namespace tavolin
