#include "forms/lines/line_decoder.h"

#include <algorithm>
#include <utility>

#include "core/text.h"
#include "eval/parser_info.h"
#include "eval/value.h"
#include "forms/form.h"
#include "forms/lines/line_items.h"
#include "script/objects/form.h"

namespace tavolin {
namespace {

/// A row whose first item starts further in gets an empty one in front, for the fields there to follow.
constexpr int kLastLeadingColumn = 2;

bool IsBlankOutput(const OutputLine& line) {
    return line.Text.find_first_not_of('\t') == std::string::npos;
}

class LineDecoder {
public:
    LineDecoder(TTavoForm& form, int columnCount)
        : fForm(form), fColumnCount(columnCount), fLineWidth(form.GetColumnCount()) {}

    std::vector<LineRow> Decode() {
        const std::vector<std::string>& lines = fForm.Definition().Lines();
        std::vector<std::vector<TTavoField*>> fields(fForm.GetLineCount() + 1);
        for (const auto& field : fForm.Fields()) fields[std::max(field->Line(), 1) - 1].push_back(field.get());
        for (std::size_t index = 0; index < fields.size(); ++index) {
            fSourceLine = static_cast<int>(index) + 1;
            DecodeLine(index < lines.size() ? std::string_view(lines[index]) : std::string_view(), fields[index]);
        }
        return std::move(fRows);
    }

private:
    void DecodeLine(std::string_view description, const std::vector<TTavoField*>& fields) {
        const ScannedLine line = Scan(description, true);
        if (line.HasJCode && line.Text.empty() && fields.empty()) return;
        FileRow(SplitIntoItems(line, fColumnCount));
        for (TTavoField* field : fields) AddToRow(*field);
    }

    ScannedLine Scan(std::string_view description, bool expandRows, ScannedLine start = {}) {
        const auto expand = [&](std::string_view& rest, ScannedLine& line) {
            return ExpandJCode(rest, line, expandRows);
        };
        return ScanLine(description, expand, std::move(start));
    }

    std::string ExpandJCode(std::string_view& rest, ScannedLine& line, bool expandRows) {
        TValuex value(fForm.Parser(), {.LineWidth = fLineWidth, .Tabs = true});
        value.ProcessJCode(rest);
        const auto first = std::ranges::find_if_not(value.Lines(), IsBlankOutput);
        if (first == value.Lines().end()) return {};
        if (!expandRows || !value.JResult().OwnLines) return first->Text.substr(0, first->Text.find_first_of("\r\n"));

        if (std::exchange(line.BlankRow, false)) FileRow({});
        FileTable(value, line.Role);
        return {};
    }

    void FileTable(const TValuex& value, StyleRole role) {
        const std::size_t firstRow = fRows.size();
        if (const std::string& head = value.JResult().HeadText; !head.empty()) {
            FileRow(SplitIntoItems(Scan(head, false, {.Role = role}), fColumnCount));
        }
        for (const OutputLine& output : value.Lines()) {
            if (!output.ColumnInfo || output.ColumnInfo->Columns().empty() || IsBlankOutput(output)) continue;
            FileTableRow(output.Text, output.ColumnInfo->Columns(), role, value.JResult().NoteTextTable);
        }
        for (std::size_t row = firstRow; row < fRows.size(); ++row) {
            fRows[row].KeepCount = static_cast<int>(fRows.size() - row);
        }
    }

    void FileTableRow(std::string_view text, const std::vector<TColumnRecord>& columns, StyleRole role, bool wrap) {
        if (text.starts_with('\t')) text.remove_prefix(1);
        const std::vector<std::string_view> cells = Split(text, '\t');
        const LinePlace place{columns.front().Start, columns.front().Width};
        FileRow(CellItems(Scan(cells.front(), false, {.Role = role, .Place = place}), fColumnCount, wrap));
        for (std::size_t index = 1; index < std::min(cells.size(), columns.size()); ++index) {
            if (!Trim(cells[index]).empty()) AddToRow(fForm.CreatePseudoField({cells[index], columns[index]}));
        }
    }

    void FileRow(std::vector<TLineText> items) {
        if (items.empty() || items.front().StartColumn > kLastLeadingColumn) items.emplace(items.begin());
        fRows.push_back({.Items = std::move(items), .SourceLine = fSourceLine});
    }

    void AddToRow(TTavoField& field) {
        field.SetLine(static_cast<int>(fRows.size()));
        std::vector<TTavoField*>& fields = fRows.back().Fields;
        fields.insert(std::ranges::upper_bound(fields, field.Column(), {}, &TTavoField::Column), &field);
    }

    TTavoForm& fForm;
    int fColumnCount;
    int fLineWidth;
    int fSourceLine = 0;
    std::vector<LineRow> fRows;
};

}  // namespace

std::vector<LineRow> DecodeLines(TTavoForm& form, int columnCount) {
    return LineDecoder(form, columnCount).Decode();
}

}  // namespace tavolin
