#include "eval/jcode/note_lines.h"

#include <span>

#include "config/variables/var_info.h"
#include "core/text.h"
#include "eval/parser_info.h"
#include "eval/value.h"
#include "notes/note_handler.h"

namespace tavolin {
namespace {

constexpr ColumnPair kNoteTextColumn{.Start = 1, .Width = 79};

/// A grand total is a rule, the total and a double rule; the short one lacks the first rule.
constexpr std::size_t kGrandTotalLines = 3;
constexpr std::size_t kShortGrandTotalLines = 2;

/// Removes the codes of the styles that a column does not have; `sign` tells whether those that switch on or off.
void RemoveOtherStyles(std::string& cell, const CellStyle& style, char sign) {
    const auto removeUnless = [&](bool kept, char letter) {
        if (!kept) RemoveSubstring(cell, std::string{'[', letter, sign});
    };
    removeUnless(style.Bold, 'B');
    removeUnless(style.Italic, 'I');
    removeUnless(style.Underline, 'U');
    removeUnless(style.DoubleUnderline, 'W');
}

std::string WithColumnStyles(std::string_view line, const std::vector<TColumnRecord>& columns) {
    std::string result;
    for (std::size_t i = 0; i < columns.size() && line.starts_with('\t'); ++i) {
        line.remove_prefix(1);
        std::string cell(line.substr(0, line.find('\t')));
        line.remove_prefix(cell.size());
        RemoveOtherStyles(cell, columns[i].Style, '+');
        if (i == 0) RemoveOtherStyles(cell, columns[i].Style, '-');
        result.append(1, '\t').append(Trim(cell));
    }
    return result;
}

}  // namespace

NoteLines::NoteLines(TValuex& value, TNoteHandler& notes, const ColumnPairs& pairs)
    : fValue(value), fNotes(notes), fPairs(pairs), fColumnInfo(std::make_shared<TColumnInfo>(value.Layout())) {
    value.Context().EnsureNoteReport();
}

void NoteLines::ProcessNoteLineParms(const VarInfo* record, const NameGroup& group, JFlags flags) {
    std::span<const std::string> names = group.Names;
    if (names.empty() && !record) {
        throw ETavoExcpt(Error::InvalidParameter, "NULL pvi og VarName", "TValue::ProcessNoteLineParms");
    }
    // Told T, the server leaves out each note's own total and keeps one over them all, which is fetched last.
    const bool totalsWanted = !names.empty() && !(flags & kJNoTotals) && ((flags & kJTotalsOnly) || names.size() > 1);
    if (totalsWanted) flags |= kJNoTotals;

    const PrintLanguage language = fValue.Context().NoteLanguage();
    NoteRow firstRow;
    if (names.empty()) {
        firstRow = fNotes.GetFirstNoteRowByKey(fValue.Document().VariableTable(), record->Key, language, flags);
    }
    for (; firstRow.empty() && !names.empty(); names = names.subspan(1)) {
        firstRow = fNotes.GetFirstNoteRowList(names.front(), language, flags);
    }
    if (!group.Total.empty()) fNotes.SetTotalHeader(group.Total);
    if (fColumnInfo->Columns().empty()) {
        if (firstRow.empty()) return;
        fColumnInfo->DefineColumns(firstRow, fPairs);
    }

    if (IsDataRow(firstRow)) AddRow(firstRow);
    AddDetailRows(flags);
    for (const std::string& name : names) {
        fNotes.SetRepVarName(name);
        AddDetailRows(flags);
    }
    if (!totalsWanted) return;
    while (const std::optional<NoteRow> row = fNotes.GetNextRepTotalRowList()) AddRow(*row);
}

void NoteLines::AddSubtotals(const VarInfo* record, const JCode& code) {
    TParserStrList& lines = fValue.Lines();
    JFlags flags = code.Flags & ~(kJNoTotals | kJTotalsOnly);
    NameGroup all{.Total = code.Outer.Total};
    const std::size_t firstGroupLine = lines.size();
    for (const NameGroup& group : code.Groups) {
        all.Names.insert(all.Names.end(), group.Names.begin(), group.Names.end());
        ProcessNoteLineParms(record, group, flags | kJTotalsOnly);
        if (!fColumnInfo->Columns().empty()) flags |= kJNoHeadings;
    }
    if (fValue.Layout().Tabs) KeepColumnStyles(firstGroupLine);

    const std::size_t firstTotalLine = lines.size();
    ProcessNoteLineParms(record, all, flags);
    const std::size_t wanted = flags & kJShortGrandTotal ? kShortGrandTotalLines : kGrandTotalLines;
    const std::size_t kept = lines.size() - firstTotalLine >= wanted ? wanted : 0;
    lines.erase(lines.begin() + firstTotalLine, lines.end() - kept);
}

void NoteLines::AddRow(const NoteRow& cells) {
    fValue.DoAdd(fColumnInfo->FormatRow(cells).value(), AddMode::NewLine, fValue.Layout().Tabs ? fColumnInfo : nullptr);
}

void NoteLines::AddDetailRows(JFlags flags) {
    if (flags & kJTotalsOnly) return;
    while (const std::optional<NoteRow> row = fNotes.GetNextNoteRowList()) AddRow(*row);
}

/// A subtotal is an ordinary row of the list, so it loses the emphasis that the server gives a total.
void NoteLines::KeepColumnStyles(std::size_t firstLine) {
    for (OutputLine& line : std::span(fValue.Lines()).subspan(firstLine)) {
        line.Text = WithColumnStyles(line.Text, fColumnInfo->Columns());
    }
}

void AddNoteText(TValuex& value, std::string_view text, ColumnPair column) {
    if (!value.Layout().Tabs) return AddWrappedLines(value.Layout().LineWidth, text, value.Lines(), AddMode::NewLine);

    if (column.Start < 0) column = kNoteTextColumn;
    auto columnInfo = std::make_shared<TColumnInfo>(value.Layout());
    columnInfo->DefineColumns({"#L"}, {&column, 1});
    // The text is the user's: a "#" in it starts no column codes, and a TAB no further cell.
    const std::string line = columnInfo->FormatRow({""}).value() + ReplaceAll(text, "\t", " ");
    value.DoAdd(line, AddMode::NewLine, std::move(columnInfo));
    value.JResult().NoteTextTable = true;
}

}  // namespace tavolin
