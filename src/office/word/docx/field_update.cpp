#include "office/word/docx/field_update.h"

#include <algorithm>
#include <map>
#include <optional>

#include "core/text.h"
#include "office/word/docx/bookmarks.h"
#include "office/word/docx/custom_properties.h"
#include "office/word/docx/field.h"
#include "office/word/docx/word_document.h"

namespace tavolin {

namespace {

using Words = std::vector<std::string>;
using Texts = std::map<std::string, std::string>;

/// These make a REF field give a paragraph's number or place instead of the bookmark's text.
constexpr std::string_view kPositionSwitches[] = {"\\n", "\\r", "\\w", "\\p", "\\f"};

bool Mentions(const Words& words, std::string_view word) {
    return std::ranges::any_of(words, [&](const std::string& each) { return EqualsIgnoreCase(each, word); });
}

bool IsSet(const Words& words) {
    return words.size() >= 2 && EqualsIgnoreCase(words[0], "SET");
}

/// The bookmark whose text a field shows; empty for other fields. A bookmark's name alone is a reference too.
std::string_view ReferencedBookmark(const Words& words) {
    if (words.empty() ||
        std::ranges::any_of(kPositionSwitches, [&](std::string_view each) { return Mentions(words, each); }))
        return {};
    if (words.size() == 1 || words[1].starts_with('\\')) return words[0];
    return EqualsIgnoreCase(words[0], "REF") ? words[1] : std::string_view();
}

std::optional<std::string> Lookup(const Texts& texts, std::string_view name) {
    const auto found = texts.find(UpperText(name));
    return found == texts.end() ? std::nullopt : std::optional(found->second);
}

std::string InWantedCase(std::string text, const Words& words) {
    for (auto word = words.begin(); word + 1 < words.end(); ++word) {
        if (*word != "\\*") continue;
        if (EqualsIgnoreCase(word[1], "Upper")) return ToUtf8(UpperText(FromUtf8(text)));
        if (EqualsIgnoreCase(word[1], "Lower")) return ToUtf8(LowerText(FromUtf8(text)));
    }
    return text;
}

class FieldUpdate {
public:
    explicit FieldUpdate(WordDocument& document) : fDocument(document), fProperties(CustomProperties(document)) {}

    void UpdateStory(const std::string& story) {
        std::vector<DocxField> fields = DocxField::FindAll(fDocument.Contents().Xml(story));
        // A reference may come before the field that sets its bookmark.
        for (const DocxField& field : fields) {
            if (const Words words = field.Words(); field.IsComputable() && IsSet(words)) Assign(words);
        }
        for (DocxField& field : fields) {
            if (field.IsComputable() && Update(field)) fDocument.Contents().Edit(story);
        }
    }

private:
    std::string Assign(const Words& words) { return fSetTexts[UpperText(words[1])] = words.size() > 2 ? words[2] : ""; }

    /// Tells whether the field got a result.
    bool Update(DocxField& field) {
        const Words words = field.Words();
        if (IsSet(words)) {
            // Word looks the bookmark up when it refreshes a header's references.
            MoveBookmarkTo(fDocument, words[1], field.SetResult(Assign(words)));
            return true;
        }
        const std::string_view bookmark = ReferencedBookmark(words);
        const auto setText = Lookup(fSetTexts, bookmark);
        auto text = setText;
        if (words.size() >= 2 && EqualsIgnoreCase(words[0], "DOCPROPERTY")) {
            text = Lookup(fProperties, words[1]);
        } else if (!text && !bookmark.empty()) {
            if (!fBookmarks) fBookmarks = BookmarkTexts(fDocument);
            text = Lookup(*fBookmarks, bookmark);
        }
        if (!text) return false;
        const std::string result = InWantedCase(*text, words);
        field.SetResult(result);
        // LibreOffice prints from the SET field's own code, but knows neither escapes nor changes of case.
        if (setText && QuoteFieldText(result) != '"' + *setText + '"') field.Unlink();
        return true;
    }

    WordDocument& fDocument;
    Texts fProperties;
    Texts fSetTexts;
    std::optional<Texts> fBookmarks;  ///< Read when first needed.
};

}  // namespace

void UpdateFields(WordDocument& document) {
    FieldUpdate update(document);
    for (const std::string& story : document.Stories()) update.UpdateStory(story);
}

}  // namespace tavolin
