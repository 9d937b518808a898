#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "office/ooxml/relationships.h"
#include "office/word/docx/word_document.h"

namespace tavolin {

/// Copies content from one document to another together with all that it refers to: styles, numbering, footnotes,
/// pictures, headers and footers. Where both have a style or a bookmark of one name the target's holds, as in Word.
/// Comments are the template author's own and stay behind.
class ContentImport {
public:
    /// Takes over all styles that the target lacks, since a template may name one that none of its text uses.
    ContentImport(WordDocument& target, const WordDocument& source);

    /// Puts a copy of the source's body element before `place` in the target's main text, to be unwrapped there.
    pugi::xml_node CopyBody(pugi::xml_node place);

private:
    /// The entries that some content comes from and goes to.
    struct Route {
        std::string From;
        std::string To;
    };

    void Adapt(pugi::xml_node copy, const Route& route);
    bool AdaptElement(pugi::xml_node element);
    void AdaptAttributes(pugi::xml_node element, const Route& route);

    void ImportStyles();
    bool ImportNote(pugi::xml_node reference);
    std::optional<std::string> ImportDefinition(const std::string& kind, const char* name, const char* idAttribute,
                                                const std::string& id);
    std::string ImportRelationship(const Route& route, const std::string& id);
    bool ImportTarget(Relationship& relationship);
    void ImportDiagramDrawing(pugi::xml_node data);

    WordDocument& fTarget;
    const WordDocument& fSource;
    std::set<std::string> fTakenBookmarks;    ///< The target's names, in upper case.
    std::set<std::string> fDroppedBookmarks;  ///< The source's ids.

    // From what the source calls a thing to what the target calls it.
    std::map<std::string, std::string, std::less<>> fStyleIds;
    std::map<std::string, int> fMarkIds;
    std::map<std::string, std::string> fEntries;
    std::map<std::pair<std::string, std::string>, std::string> fImportedIds;  ///< By element or entry name, and id.
};

}  // namespace tavolin
