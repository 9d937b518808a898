#include "office/word/docx/field.h"

#include <algorithm>

#include "core/text.h"
#include "office/ooxml/xml.h"
#include "office/word/docx/markup.h"
#include "office/word/docx/runs.h"

namespace tavolin {

namespace {

/// Word takes typographic quotes for plain ones.
constexpr std::string_view kQuotes[] = {"\"", "\u201C", "\u201D", "\u201E"};

/// The length of the quotation mark that starts the text, or 0.
std::size_t QuoteLength(std::string_view text) {
    const auto* quote = std::ranges::find_if(kQuotes, [&](std::string_view mark) { return text.starts_with(mark); });
    return quote == std::end(kQuotes) ? 0 : quote->size();
}

/// Takes a quoted text, up to and including its closing quote, off `code`, which starts after the opening one.
std::string TakeQuotedText(std::string_view& code) {
    std::string text;
    for (; !code.empty() && QuoteLength(code) == 0; code.remove_prefix(1)) {
        if (code.front() == '\\' && code.size() > 1) code.remove_prefix(1);
        text += code.front();
    }
    code.remove_prefix(QuoteLength(code));
    return text;
}

pugi::xml_node InsertMarkBefore(pugi::xml_node place, const char* type, pugi::xml_node format) {
    pugi::xml_node run = place.parent().insert_child_before("w:r", place);
    CopyProperties(format, run);
    pugi::xml_node mark = run.append_child("w:fldChar");
    mark.append_attribute("w:fldCharType") = type;
    return mark;
}

/// The runs and simple fields between two marks, which may lie in different paragraphs.
std::vector<pugi::xml_node> ContentBetween(pugi::xml_node fromMark, pugi::xml_node toMark) {
    std::vector<pugi::xml_node> content;
    for (pugi::xml_node node = fromMark.parent(); node && node != toMark.parent();) {
        const bool isContent = Is(node, "w:r") || Is(node, "w:fldSimple");
        if (isContent && node != fromMark.parent()) content.push_back(node);
        if (!isContent && node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node && !node.next_sibling()) node = node.parent();
        node = node.next_sibling();
    }
    return content;
}

/// Replaces what lies between two marks by one run in the format of its first run, or else of the first mark.
pugi::xml_node ReplaceBetween(pugi::xml_node fromMark, pugi::xml_node toMark, std::string_view text, TextKind kind) {
    const std::vector<pugi::xml_node> old = ContentBetween(fromMark, toMark);
    const pugi::xml_node markRun = fromMark.parent();
    const pugi::xml_node run = markRun.parent().insert_child_after("w:r", markRun);
    CopyProperties((old.empty() ? markRun : old.front()).child("w:rPr"), run);
    WriteText(run, {}, text, kind);
    std::ranges::for_each(old, Remove);
    return run;
}

/// Marks that a damaged file has put outside runs, or inside what a change of the field would remove, are no field.
bool BelongTogether(pugi::xml_node begin, pugi::xml_node mark) {
    return Is(begin.parent(), "w:r") && Is(mark.parent(), "w:r") &&
           Enclosing(begin.parent(), "w:r") == Enclosing(mark.parent(), "w:r") &&
           Enclosing(begin, "w:fldSimple") == Enclosing(mark, "w:fldSimple");
}

}  // namespace

DocxField::DocxField(pugi::xml_node begin, bool inCode)
    : fBegin(begin),
      fCode(begin.attribute("w:instr").value()),
      fInCode(inCode),
      fLocked(begin.attribute("w:fldLock").as_bool()) {}

std::vector<DocxField> DocxField::FindAll(pugi::xml_node story) {
    std::vector<DocxField> fields;
    std::vector<DocxField> open;
    Descend(story, [&](pugi::xml_node element) {
        const std::string_view name = element.name();
        const bool inCode = !open.empty() && !open.back().fSeparator;
        const bool simple = name == "w:fldSimple";
        const std::string_view mark = name == "w:fldChar" ? element.attribute("w:fldCharType").value() : "";
        if (simple || mark == "begin") {
            if (inCode) open.back().fHasNestedField = true;
            (simple ? fields : open).push_back(DocxField(element, inCode));
        } else if (mark == "separate" && inCode && BelongTogether(open.back().fBegin, element)) {
            open.back().fSeparator = element;
        } else if (mark == "end" && !open.empty()) {
            open.back().fEnd = element;
            if (BelongTogether(open.back().fBegin, element)) fields.push_back(std::move(open.back()));
            open.pop_back();
        } else if (inCode) {
            open.back().fCode += name == "w:instrText" ? element.text().get() : NodeText(element);
        }
        return !simple && name != "w:del" && !name.ends_with("Pr");
    });
    return fields;
}

std::vector<std::string> DocxField::Words() const {
    std::vector<std::string> words;
    for (std::string_view rest = TrimLeft(fCode); !rest.empty(); rest = TrimLeft(rest)) {
        if (const std::size_t quote = QuoteLength(rest)) {
            rest.remove_prefix(quote);
            words.push_back(TakeQuotedText(rest));
        } else {
            rest.remove_prefix(words.emplace_back(rest.substr(0, rest.find_first_of(" \t\""))).size());
        }
    }
    return words;
}

bool DocxField::IsInTextBox() const {
    return Enclosing(fBegin, "w:txbxContent");
}

void DocxField::SetCode(std::string_view code) {
    GiveEachMarkItsOwnRun();
    ReplaceBetween(fBegin, fSeparator, code, TextKind::FieldCode);
    fCode = code;
    fHasNestedField = false;
}

pugi::xml_node DocxField::SetResult(std::string_view text) {
    GiveEachMarkItsOwnRun();
    return ReplaceBetween(fSeparator, fEnd, text, fInCode ? TextKind::FieldCode : TextKind::Visible);
}

void DocxField::Unlink() {
    GiveEachMarkItsOwnRun();
    std::ranges::for_each(ContentBetween(fBegin, fSeparator), Remove);
    for (const pugi::xml_node mark : {fBegin, fSeparator, fEnd}) Remove(mark.parent());
}

/// Brings the field into the form that Word writes for all but the simplest: begin, code, separator, result, end.
void DocxField::GiveEachMarkItsOwnRun() {
    if (Is(fBegin, "w:fldSimple")) {
        const pugi::xml_node simple = fBegin;
        const pugi::xml_node format = simple.child("w:r").child("w:rPr");
        fBegin = InsertMarkBefore(simple, "begin", format);
        fSeparator = InsertMarkBefore(simple, "separate", format);
        fEnd = InsertMarkBefore(simple, "end", format);
        simple.parent().insert_move_after(fEnd.parent(), simple);
        Dissolve(simple);
        ReplaceBetween(fBegin, fSeparator, fCode, TextKind::FieldCode);
    }
    for (const pugi::xml_node mark : {fBegin, fSeparator, fEnd}) {
        if (mark) SplitRunBefore(mark);
        if (mark.next_sibling()) SplitRunBefore(mark.next_sibling());
    }
    if (!fSeparator) fSeparator = InsertMarkBefore(fEnd.parent(), "separate", fBegin.parent().child("w:rPr"));
}

std::string QuoteFieldText(std::string_view text) {
    std::string quoted = "\"";
    for (; !text.empty(); text.remove_prefix(1)) {
        if (text.front() == '\\' || QuoteLength(text) > 0) quoted += '\\';
        quoted += text.front();
    }
    return quoted + '"';
}

}  // namespace tavolin
