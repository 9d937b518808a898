#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace tavolin {

/// A handle to a field, in either of the two forms in which Word stores one. Texts are UTF-8.
class DocxField {
public:
    /// The fields below `story`, each after those nested in it. Changing a field removes the fields in the changed
    /// part, so take them in this order.
    static std::vector<DocxField> FindAll(pugi::xml_node story);

    /// The code, without the fields nested in it.
    const std::string& Code() const { return fCode; }
    /// The code's words. A quoted text is one word, without its quotes and escapes.
    std::vector<std::string> Words() const;
    /// Whether the code is complete as it stands, and the field is not locked against updates.
    bool IsComputable() const { return !fHasNestedField && !fLocked; }
    bool IsInTextBox() const;

    void SetCode(std::string_view code);
    /// Replaces the result, keeping its format, and gives the run that holds it.
    pugi::xml_node SetResult(std::string_view text);
    /// Leaves only the result, as plain text. The handle is void afterwards.
    void Unlink();

private:
    explicit DocxField(pugi::xml_node begin, bool inCode);
    void GiveEachMarkItsOwnRun();

    pugi::xml_node fBegin;  ///< The first of three marks, or the one element of a simple field.
    pugi::xml_node fSeparator;
    pugi::xml_node fEnd;
    std::string fCode;
    bool fInCode = false;  ///< The result is part of another field's code.
    bool fLocked = false;
    bool fHasNestedField = false;
};

/// The text as one word of a field code, whatever it holds.
std::string QuoteFieldText(std::string_view text);

}  // namespace tavolin
