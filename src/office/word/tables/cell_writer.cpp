#include "office/word/tables/cell_writer.h"

#include <algorithm>

#include "office/word/docx/style_sheet.h"
#include "office/word/fill_context.h"

namespace tavolin {

namespace {

/// In points: the room for a note's number, and what a digit takes in the type sizes of a report.
constexpr double kNoteNumberWidth = 18;
constexpr double kDigitWidth = 6;

/// A number goes to the cell's right edge, unless its own stop leaves room for the note's number before it.
void PutNoteNumberBefore(TabbedLine& line, int number, bool isNumber, double cellWidth) {
    const std::string text = PlainText(line.Text);
    const bool hasTab = text.starts_with('\t') && !line.Stops.empty();
    line.Text.insert(line.Text.begin(), {std::to_string(number) + (hasTab ? "" : "\t"), {}});

    const TabStop stop{isNumber ? cellWidth : kNoteNumberWidth, isNumber};
    const double needed = kNoteNumberWidth + (isNumber ? kDigitWidth * static_cast<double>(text.size() - 1) : 0);
    if (!hasTab)
        line.Stops.insert(line.Stops.begin(), stop);
    else if (line.Stops.front().Position < needed)
        line.Stops.front() = stop;
}

bool IsFigure(std::string_view text) {
    return text.find_first_of("0123456789") != std::string_view::npos &&
           text.find_first_not_of("0123456789.,-") == std::string_view::npos;
}

/// Lets a line that may have to wrap break only where a reader still reads it right: a figure between its thousands,
/// which is then right-aligned without its tab so that its first line stays on the row's line, and a text of
/// several words between them, each word on a line of its own. True for a figure.
bool BreakOnlyWhereItReads(TabbedLine& line) {
    const std::string text = PlainText(line.Text);
    const auto first = std::ranges::find_if(line.Text, [](const StyledText& part) { return !part.Text.empty(); });
    if (first == line.Text.end()) return false;
    if (text.starts_with('\t') && line.Stops.size() == 1 && line.Stops.front().RightAligned &&
        IsFigure(std::string_view(text).substr(1))) {
        first->Text.erase(0, 1);
        line.Stops.clear();
        return true;
    }
    if (text.find('\t') != std::string::npos) return false;
    const std::size_t start = text.find_first_not_of(' ');
    const std::size_t end = text.find_last_not_of(' ');
    std::size_t place = 0;
    for (StyledText& part : line.Text) {
        for (char& each : part.Text) {
            if (each == ' ' && place > start && place < end) each = '\v';
            ++place;
        }
    }
    return false;
}

}  // namespace

void CellWriter::SetCellValue(CellTarget target, const TCellInfo& codes, std::span<const OutputLine> lines) const {
    std::vector<DocxParagraph> paragraphs = target.Cell.Clear(lines.size());
    SetStyle(paragraphs, codes.StyleA);
    SetStyle(paragraphs, codes.StyleB);
    if (target.Above && codes.StyleC != 0) {
        std::vector<DocxParagraph> above = target.Above->Paragraphs();
        SetStyle(above, codes.StyleC);
    }
    for (std::size_t index = 0; index < lines.size(); ++index) {
        TabbedLine line = LayOut(lines[index], target, codes);
        const bool figure = target.Narrowed && BreakOnlyWhereItReads(line);
        if (!line.Stops.empty()) paragraphs[index].SetTabStops(line.Stops, fStyles);
        for (const StyledText& part : line.Text) paragraphs[index].AppendText(part.Text, part.Style);
        if (figure) {
            paragraphs[index].SetAlignment(ParagraphAlignment::Right);
            paragraphs[index].AllowBreaksBetweenThousands();
        }
    }
}

TabbedLine CellWriter::LayOut(const OutputLine& line, const CellTarget& target, const TCellInfo& codes) const {
    const TableValue& value = codes.Values.front();
    const int lineWidth = value.Layout().LineWidth > 0 ? value.Layout().LineWidth : LineLayout{}.LineWidth;
    TabScale scale{fContext.Memory.TabFactor.value_or(target.Cell.Width() / lineWidth)};
    // "#KC" moves only what a format has placed, and not the blanks of a text.
    if (codes.TabOffset && (HasColumns(line) || value.Number()))
        scale.Offset = scale.PointsPerCharacter * *codes.TabOffset - codes.CellPos;

    TabbedLine tabbed = HasColumns(line) ? TabsFromColumns(line, scale) : TabsFromSpaces(line, scale);
    TNoteInfo* note = line.ColumnInfo && !target.HasNotesColumn ? line.ColumnInfo->Note() : nullptr;
    if (tabbed.Stops.empty() && !note) return tabbed;

    const double width = target.Cell.TextWidth();
    if (note) PutNoteNumberBefore(tabbed, fContext.Memory.NumberOf(*note), value.Number().has_value(), width);
    // What a stop beyond the edge places is cut off.
    for (TabStop& stop : tabbed.Stops) stop.Position = std::min(stop.Position, width);
    return tabbed;
}

void CellWriter::SetStyle(std::span<DocxParagraph> paragraphs, int number) const {
    const std::optional<std::string> id =
        number == 0 ? std::nullopt : fStyles.FindParagraphStyle(std::to_string(number));
    if (!id) return;
    for (DocxParagraph& paragraph : paragraphs) paragraph.SetStyle(*id);
}

TParserStrList ShownLines(const TCellInfo& cell, const TableValue& value) {
    if (cell.Hidden) return {};
    TParserStrList lines = value.Lines();
    if (cell.Heading) lines.insert(lines.begin(), {*cell.Heading, nullptr});
    return lines;
}

}  // namespace tavolin
