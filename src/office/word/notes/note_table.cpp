#include "office/word/notes/note_table.h"

#include "core/text.h"
#include "notes/column_info.h"
#include "notes/note_handler.h"
#include "office/word/docx/word_document.h"
#include "office/word/fill_context.h"

namespace tavolin {

namespace {

/// In points.
constexpr int kNumberColumnWidth = 24;
constexpr int kWidthStep = 6;
constexpr std::size_t kNumberLength = 3;

std::vector<double> ColumnWidths(const NoteRow& headings, int usableWidth) {
    const int dataWidth = usableWidth / kWidthStep * kWidthStep - kNumberColumnWidth;
    std::vector<double> widths{kNumberColumnWidth};
    if (headings.size() <= 1) return {kNumberColumnWidth, static_cast<double>(dataWidth)};
    for (const std::string& heading : headings) {
        const int percentage = ColumnCodeWidth(heading);
        const double evenShare = usableWidth / static_cast<double>(headings.size() + 1);
        const int askedWidth = dataWidth * percentage / 100;
        widths.push_back(percentage > 0 ? askedWidth : evenShare);
    }
    return widths;
}

void Align(const DocxCell& cell, ParagraphAlignment alignment) {
    for (DocxParagraph paragraph : cell.Paragraphs()) paragraph.SetAlignment(alignment);
}

/// The rows that are added below take over the alignments.
void WriteHeadings(const DocxRow& row, const NoteRow& headings) {
    std::vector<DocxCell> cells = row.Cells();
    for (std::size_t index = 0; index < headings.size(); ++index) {
        const std::string& heading = headings[index];
        DocxCell& cell = cells[index + 1];
        cell.SetText(CellText(heading));
        if (heading.find("#R") != std::string::npos)
            Align(cell, ParagraphAlignment::Right);
        else if (heading.find("#L") != std::string::npos)
            Align(cell, ParagraphAlignment::Left);
    }
}

void WriteNumberAndText(DocxRow row, int number, std::string_view text) {
    std::vector<DocxCell> cells = row.Cells();
    cells[0].SetText(PadLeft(std::to_string(number), kNumberLength));
    Align(cells[0], ParagraphAlignment::Center);
    row.MergeCells(1, cells.size() - 1);
    if (text.empty()) return;
    cells[1].SetText(text);
    Align(cells[1], ParagraphAlignment::Left);
}

void AddDataRows(DocxRow last, TNoteHandler& notes, const PrintoutStatus& status) {
    for (std::optional<NoteRow> texts; (texts = notes.GetNextNoteRowList()) && !status.IsAborted();) {
        last = last.InsertBelow();
        std::vector<DocxCell> cells = last.Cells();
        for (std::size_t index = 0; index < texts->size() && index + 1 < cells.size(); ++index)
            cells[index + 1].SetText((*texts)[index]);
    }
}

}  // namespace

void InsertNoteTable(WordDocument& document, const TNoteInfo& note, const FillContext& context) {
    TNoteHandler* notes = context.Parser.Documents().Source(note.DocumentKey).RunningNotes();
    const PrintLanguage language = context.Parser.NoteLanguage();
    const NoteRow headings = notes ? notes->GetFirstNoteRowList(note.VarName, language, 0) : NoteRow();

    DocxTable table = document.AppendTable(headings.empty() ? 1 : 2, ColumnWidths(headings, context.UsableWidth));
    table.SetPreferredWidth(context.UsableWidth);
    const std::vector<DocxRow> rows = table.Rows();
    WriteNumberAndText(rows.front(), note.Number, notes ? notes->GetNoteTextStr(note.VarName, language) : "");
    if (headings.empty()) return;
    WriteHeadings(rows.back(), headings);
    AddDataRows(rows.back(), *notes, context.Status);
}

}  // namespace tavolin
