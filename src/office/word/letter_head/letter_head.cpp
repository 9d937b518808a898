#include "office/word/letter_head/letter_head.h"

#include "core/files/paths.h"
#include "office/word/docx/bookmarks.h"
#include "office/word/docx/field_update.h"
#include "office/word/docx/insertion.h"
#include "office/word/docx/markup.h"
#include "office/word/template_reader.h"

namespace tavolin {

using namespace std::string_literals;

namespace {

constexpr std::size_t kFirstSection = 0;
/// A letter-head keeps its own first section, which may be a cover.
constexpr std::size_t kSectionAfterCover = 1;

/// The sections after the model get its primary header and footer; in a letter they spare their first page.
void SpreadHeaderAndFooter(const std::vector<DocxSection>& sections, std::size_t model, bool isLetter) {
    for (std::size_t index = model; index < sections.size(); ++index) {
        DocxSection section = sections[index];
        section.SetDifferentFirstPage(index > model && isLetter);
        if (index > model) section.InheritPrimaryHeaderAndFooter();
    }
}

std::filesystem::path ChooseTemplate(const TPrintOptions& options, bool isLetter) {
    const TAddresses* addresses = options.GetAddressSet();
    if (!addresses) return {};
    return isLetter ? addresses->LetterHeadTemplate : addresses->BaseTemplate;
}

/// Where a letter's body goes, the first that the letter-head has; without any, at its end.
constexpr const char* kContentBookmarks[] = {"MorvWorksContent", "Text"};

void InsertLetter(WordDocument& letterHead, std::string_view recipient, const WordDocument& body) {
    for (const char* bookmark : {"MorvWorksAddress", "Addressee"}) InsertAfterBookmark(letterHead, bookmark, recipient);
    for (const char* bookmark : kContentBookmarks) {
        if (InsertDocumentAfterBookmark(letterHead, bookmark, body)) return;
    }
    AppendDocument(letterHead, body);
}

/// The letter-head's section that the body's last section becomes part of.
DocxSection JoinedSection(WordDocument& letterHead, bool isLetter) {
    for (const char* bookmark : kContentBookmarks) {
        if (!isLetter) break;
        if (const pugi::xml_node end = FindBookmarkEnd(letterHead, bookmark))
            return DocxSection(SectionAt(letterHead.Body(), Enclosing(end, "w:p")));
    }
    return letterHead.Sections().back();
}

}  // namespace

void TakePrintedPage(WordDocument& document, bool isLetter, const TPrintOptions& options, TemplateReader& templates) {
    const std::filesystem::path file = ChooseTemplate(options, isLetter);
    if (!FileExists(file)) return;
    WordDocument letterHead = templates.Read(file);
    const pugi::xml_node printed = JoinedSection(letterHead, isLetter).Node();
    DocxSection last = document.Sections().back();
    const bool landscape = last.IsLandscape();
    for (const char* property : {"pgSz", "pgMar"}) {
        pugi::xml_node own = Property(last.Node(), property);
        own.remove_attributes();
        for (const pugi::xml_attribute attribute : printed.child(("w:"s + property).c_str()).attributes())
            own.append_copy(attribute);
    }
    // The join turns the letter-head's page as the body's is turned.
    if (landscape) last.SetLandscape();
}

bool InsertHeadFoot(WordDocument& document, const LetterHead& letterHead, const TPrintOptions& options,
                    TemplateReader& templates) {
    const bool isLetter = letterHead.Recipient.has_value();
    SpreadHeaderAndFooter(document.Sections(), kFirstSection, isLetter);
    const std::filesystem::path file = ChooseTemplate(options, isLetter);
    if (!FileExists(file)) return false;

    WordDocument wrapped = templates.Read(file);
    if (isLetter)
        InsertLetter(wrapped, *letterHead.Recipient, document);
    else
        AppendDocument(wrapped, document);
    // The style may have come with the body.
    wrapped.SwitchOffPageBreakBefore("heading 1");
    if (const std::vector<DocxSection> sections = wrapped.Sections(); sections.size() > kSectionAfterCover + 1)
        SpreadHeaderAndFooter(sections, kSectionAfterCover, isLetter);

    RewriteSetFields(wrapped, letterHead.Texts);
    WriteLetterHeadProperties(wrapped, letterHead.Texts);
    UpdateFields(wrapped);
    document = std::move(wrapped);
    return true;
}

}  // namespace tavolin
