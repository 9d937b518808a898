#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "office/word/docx/word_document.h"

// Small Word files for tests, written as the XML that Word would store. Texts are UTF-8 and not escaped.

namespace tavolin {

/// One run per text, with a proofing mark between them as Word leaves it.
std::string RunsXml(const std::vector<std::string>& texts);
/// A paragraph around any XML, which may start with its properties.
std::string ParagraphXml(const std::string& content);
std::string TextParagraphXml(const std::string& text);
/// A table with columns of 100 points; a text that starts with "<" is the cell's XML, and one with "<w:tcPr" all of it.
std::string TableXml(const std::vector<std::vector<std::string>>& rows);
std::string FieldXml(const std::string& code, const std::string& result);
std::string BookmarkXml(int id, const std::string& name, const std::string& content = {});
std::string StyleXml(const std::string& id, const std::string& name, const std::string& content = {});
/// An inline picture; `id` names its relationship.
std::string PictureXml(const std::string& id);

/// A template on A4 with margins of 72 points.
class DocxBuilder {
public:
    explicit DocxBuilder(std::string body) : fBody(std::move(body)) {}

    /// Adds "styles", "numbering" or "footnotes", or with `id` a "header" or a "footer" that a section can refer to.
    DocxBuilder& With(const std::string& kind, const std::string& content, const std::string& id = {});
    /// Gives the last section a header or footer; `type` is "default" or "first".
    DocxBuilder& WithHeader(const std::string& content, const std::string& type = "default",
                            const std::string& kind = "header");
    /// Adds an image that the main text, or the entry added last, can show with `PictureXml(id)`.
    DocxBuilder& WithPicture(const std::string& id);
    DocxBuilder& Landscape();

    std::string Bytes();
    WordDocument Document() { return WordDocument(Package(Bytes())); }
    std::filesystem::path Write(const std::filesystem::path& file);

private:
    Package fPackage;
    std::string fBody;
    std::string fLastEntry = "word/document.xml";
    std::string fReferences;
    std::string fPageSize = R"(<w:pgSz w:w="11906" w:h="16838"/>)";
    bool fTitlePage = false;
};

}  // namespace tavolin
