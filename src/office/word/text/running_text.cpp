#include "office/word/text/running_text.h"

#include "core/text.h"
#include "eval/value.h"
#include "office/word/docx/word_document.h"
#include "office/word/fill_context.h"
#include "office/word/text/tabbed_line.h"
#include "office/word/text/value_codes.h"

namespace tavolin {

namespace {

constexpr std::string_view kEscapedLead = "##";
constexpr std::size_t kWordsPerProgressLine = 10;

bool IsBlank(char character) {
    return character == ' ' || IsControl(character);
}

/// Only the quoted texts of J codes keep their blanks.
std::string WithoutBlanks(std::string_view code) {
    std::string kept;
    bool inJCode = false;
    bool quoted = false;
    for (const char character : code) {
        if (IsControl(character) || (character == ' ' && !quoted)) continue;
        if (!quoted && kept.ends_with(kWordLead)) inJCode = UpperChar(character) == 'J';
        if (inJCode && character == '\'') quoted = !quoted;
        kept += character;
    }
    return kept;
}

/// Replaces the codes of one stretch of text between tables.
class StretchFiller {
public:
    StretchFiller(TextStretch& stretch, const StyleSheet& styles, const FillContext& context)
        : fStretch(stretch), fText(stretch.Text()), fStyles(styles), fContext(context), fStatus(context.Status) {}

    void ProcessTextRange();

private:
    std::size_t ReplaceCode(std::size_t begin);
    std::size_t FindEndOfCode(std::size_t begin) const;
    TParserStrList Evaluate(std::string_view code) const;
    void WriteBack(std::size_t begin, std::size_t end, const TParserStrList& lines);
    int LineWidth() const;

    TextStretch& fStretch;
    std::string_view fText;
    const StyleSheet& fStyles;
    const FillContext& fContext;
    const PrintoutStatus& fStatus;
};

void StretchFiller::ProcessTextRange() {
    fStatus.SetProgressText(ProgressLine::Step, "Behandler tekst udenfor tabeller");
    std::size_t words = 0;
    for (std::size_t at = 0; at < fText.size() && !fStatus.IsAborted();) {
        const bool startsWord = !IsBlank(fText[at]) && (at == 0 || IsBlank(fText[at - 1]));
        if (startsWord && ++words % kWordsPerProgressLine == 0)
            fStatus.ShowStepProgress(words, "Finder variabelværdier"_dk, "Ord nr.");
        at = fText[at] == kWordLead ? ReplaceCode(at) : at + 1;
    }
}

/// Gives the position after the code.
std::size_t StretchFiller::ReplaceCode(std::size_t begin) {
    const bool escaped = fText.substr(begin).starts_with(kEscapedLead);
    const std::size_t end = escaped ? begin + kEscapedLead.size() : FindEndOfCode(begin);
    WriteBack(begin, end, Evaluate(WithoutBlanks(fText.substr(begin, end - begin))));
    return end;
}

std::size_t StretchFiller::FindEndOfCode(std::size_t begin) const {
    // The stretch ends in a paragraph mark, so a lead character always has a successor.
    for (std::size_t at = begin + 1; (at = fText.find(kWordLead, at)) != std::string_view::npos; ++at) {
        at = fText.find_first_not_of(' ', at + 1);
        if (fText[at] == 'X') return at + 1;
    }
    fStatus.RaiseTemplateError("Formatkode i tekst ikke afsluttet med #X");
}

TParserStrList StretchFiller::Evaluate(std::string_view code) const {
    TValuex value(fContext.Parser, {.LineWidth = LineWidth(), .Tabs = true});
    std::string literal;
    while (!code.empty()) {
        const char character = code.front();
        code.remove_prefix(1);
        if (character != kWordLead) {
            literal += character;
            continue;
        }
        switch (TakeCodeLetter(code)) {
            case kWordLead: literal += kWordLead; break;
            case 'J':
                value.FlushLine(literal);
                value.ProcessJCode(code);
                break;
            case 'V':
                value.FlushLine(literal);
                value.DoAdd(EscapeLineCodes(value.GetVar(code).Text), AddMode::Append);
                CheckEndOfReference(code, fStatus);
                break;
            case 'X': break;
            default: fStatus.RaiseTemplateError(kUnknownCode);
        }
    }
    // After several lines this is one more, so that the text behind the code starts a paragraph of its own.
    value.DoAdd(literal, AddMode::Append);
    return std::move(value.Lines());
}

void StretchFiller::WriteBack(std::size_t begin, std::size_t end, const TParserStrList& lines) {
    const TabScale scale{static_cast<double>(fContext.UsableWidth) / LineWidth()};
    std::vector<std::string> texts;
    std::vector<std::vector<TabStop>> stops;
    for (const OutputLine& line : lines) {
        TabbedLine tabbed = HasColumns(line) ? TabsFromColumns(line, scale) : TabbedLine{DecodeLine(line.Text), {}};
        texts.push_back(PlainText(tabbed.Text));
        stops.push_back(std::move(tabbed.Stops));
    }
    std::vector<DocxParagraph> paragraphs = fStretch.Replace(begin, end, texts);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (HasColumns(lines[index])) paragraphs[index].SetTabStops(stops[index], fStyles);
    }
}

int StretchFiller::LineWidth() const {
    return fContext.Memory.TextLineWidth > 0 ? fContext.Memory.TextLineWidth : kDefaultTextLineWidth;
}

}  // namespace

void ProcessText(WordDocument& document, const FillContext& context) {
    context.Status.RunStep("TWordPrintoutImpl::ProcessText", [&] {
        for (TextStretch& stretch : document.TextStretches()) {
            context.Status.RunStep("TWordPrintoutImpl::ProcessTextRange",
                                   [&] { StretchFiller(stretch, document.Styles(), context).ProcessTextRange(); });
        }
    });
}

}  // namespace tavolin
