#include "office/word/tables/cell_scanner.h"

#include <algorithm>
#include <utility>

#include "core/text.h"
#include "core/text_scan.h"
#include "office/word/fill_context.h"
#include "office/word/text/line_codes.h"
#include "office/word/text/value_codes.h"

namespace tavolin {

namespace {

constexpr char kAe = "Æ"_dk.front();
constexpr char kOe = "Ø"_dk.front();
/// "#KD" counts in these parts of a point.
constexpr double kTabFactorUnit = 0.0001;

class CellScanner {
public:
    CellScanner(TTableInfo& table, CellPlace place, bool skipWaiting, const FillContext& context)
        : fTable(table),
          fRow(table.Rows[place.Row]),
          fCell(fRow.Cells[place.Column]),
          fSums(table, place, skipWaiting, context.Status),
          fContext(context),
          fStatus(context.Status),
          fRest(fCell.CellText) {}

    ScanResult Scan();

private:
    void ReadCode(char letter);

    void ReadSum(char letter);
    std::optional<DecimalReal> Sum(char letter, int key);
    void ReadValue(char letter);
    void ReadValuePerDocument(char letter);
    void AddValue(char letter, TableValue& value);

    void ReadBlock();
    bool ReadDocumentSumIsZero();
    void ReadColumnText();
    void ReadSetting();
    void ReadStyles();
    void ReadTitle();
    void ReadHeading();

    TableValue& FirstValue() { return fCell.Values.front(); }
    DynamicColumn& Column() { return fTable.GetColumnSlots(fCell.Cell, fContext.Parser.Documents().Count(), fStatus); }

    TTableInfo& fTable;
    TableRow& fRow;
    TCellInfo& fCell;
    const CellSums fSums;
    const FillContext& fContext;
    PrintoutStatus& fStatus;
    std::string_view fRest;
    /// The literal text that no value has taken yet.
    std::string fLiteral;
    ScanResult fResult = ScanResult::Done;
};

ScanResult CellScanner::Scan() {
    static_cast<CellCodes&>(fCell) = {};
    fCell.Values.emplace_back(fContext.Parser);
    while (!fRest.empty()) {
        const char character = fRest.front();
        fRest.remove_prefix(1);
        if (character == kWordLead)
            ReadCode(TakeCodeLetter(fRest));
        else if (!IsControl(character))
            fLiteral += character;
        if (fResult != ScanResult::Done) return fResult;
    }
    for (TableValue& value : fCell.Values) {
        if (value.Resolved || !value.Format().PadText) value.AddText(fLiteral);
        value.Finish();
    }
    fCell.Waiting = false;
    return fResult;
}

void CellScanner::ReadCode(char letter) {
    switch (letter) {
        case kWordLead: fLiteral += kWordLead; break;
        case 'A':
        case 'C':
        case 'E':
        case 'R': ReadSum(letter); break;
        case 'J':
        case 'V': ReadValue(letter); break;
        case 'B': ReadBlock(); break;
        case 'S': fCell.RowSuppress = ReadDocumentSumIsZero() ? RowStatus::Drop : RowStatus::Keep; break;
        case 'G': ReadColumnText(); break;
        case 'I': fCell.Hidden = true; break;
        case 'K': ReadSetting(); break;
        case 'P': ReadStyles(); break;
        case 'T': ReadTitle(); break;
        case 'U': ReadHeading(); break;
        case 'X': break;
        case 'Y':
        case kAe:
        case kOe: FirstValue().Format().PadText = false; break;
        case 'Z': fCell.Dynamic = fTable.HasDynamic = true; break;
        default: fStatus.RaiseTemplateError(kUnknownCode);
    }
}

void CellScanner::ReadSum(char letter) {
    const std::string_view code = fRest;
    for (TableValue& value : fCell.Values) {
        fRest = code;
        const std::optional<DecimalReal> sum = Sum(letter, value.Format().Key);
        if (!sum) {
            fResult = letter == 'C' || letter == 'R' ? ScanResult::SumWaits : ScanResult::ReferenceWaits;
            return;
        }
        value.GetVarFormat(fRest);
        value.AddNumber(value.SumText(*sum));
        value.Resolved = true;
    }
}

std::optional<DecimalReal> CellScanner::Sum(char letter, int key) {
    switch (letter) {
        case 'A': return fSums.References(fRest, key);
        case 'E': return fSums.Reference(fRest, key);
        case 'C': return fSums.Above(key);
        default: return fSums.ToTheLeft(key);
    }
}

void CellScanner::ReadValue(char letter) {
    if (fCell.Dynamic)
        ReadValuePerDocument(letter);
    else
        AddValue(letter, FirstValue());
    fLiteral.clear();
    CheckEndOfReference(fRest, fStatus);
}

void CellScanner::ReadValuePerDocument(char letter) {
    std::vector<ColumnSlot>& slots = Column().Slots;
    fCell.Values.resize(slots.size(), TableValue(fContext.Parser));
    fCell.PerDocument = true;

    const std::string_view code = fRest;
    for (std::size_t document = 0; document < slots.size(); ++document) {
        TableValue& value = fCell.Values[document];
        value.Layout() = FirstValue().Layout();
        value.Format().Key = static_cast<int>(document);
        value.JResult().LiabilityWanted = true;
        fRest = code;
        AddValue(letter, value);
        value.TaxLiabilityText = letter == 'J' ? value.JResult().LiabilityText
                                               : value.GetSkPligt(nullptr, code.substr(0, code.find(kWordLead)));
        slots[document].MaxLineLength = std::max(slots[document].MaxLineLength, value.MaxLineLength());
    }
}

void CellScanner::AddValue(char letter, TableValue& value) {
    value.AddText(fLiteral);
    if (letter == 'J') {
        value.ProcessJCode(fRest);
    } else if (const Operand operand = value.GetVar(fRest); operand.IsNumber) {
        value.AddNumber(operand.Text);
    } else {
        value.DoAdd(EscapeLineCodes(operand.Text), AddMode::Append);
    }
    value.Resolved = true;
}

void CellScanner::ReadBlock() {
    BlockCode code = BlockCode::End;
    if (StartsWithIgnoreCase(fRest, "E"))
        fRest.remove_prefix(1);
    else
        code = ReadDocumentSumIsZero() ? BlockCode::DroppedStart : BlockCode::KeptStart;

    if (std::ranges::any_of(fRow.Cells, [](const TCellInfo& cell) { return cell.BlockState != BlockCode::None; }))
        fStatus.RaiseTemplateError("To '#B' blok angivelser i samme række"_dk);
    fCell.BlockState = code;
}

/// Each document's value is made a whole number before it is added.
bool CellScanner::ReadDocumentSumIsZero() {
    TParserInfo& parser = fContext.Parser;
    TValuex value(parser);
    value.Format() = FirstValue().Format();
    const std::string_view expression = fRest;
    long long sum = 0;
    parser.SuppressNotes(true);
    for (int document = 0, count = parser.Documents().Count(); document < count; ++document) {
        fRest = expression;
        value.Format().Key = document;
        sum += value.ResolveIntegerExpression(fRest);
    }
    parser.SuppressNotes(false);
    return sum == 0;
}

void CellScanner::ReadColumnText() {
    std::string text;
    while (!fRest.empty() && (fRest.front() != kWordLead || fRest.starts_with("##"))) {
        if (!IsControl(fRest.front())) text += fRest.front();
        fRest.remove_prefix(fRest.front() == kWordLead ? 2 : 1);
    }
    if (text != "+") fCell.ColumnText = std::move(text);
    Column().HasColumnText = true;
}

void CellScanner::ReadSetting() {
    const char setting = fRest.empty() ? '\0' : fRest.front();
    if (setting < 'A' || setting > 'D') fStatus.RaiseTemplateError("Ulovlig #K kode");
    fRest.remove_prefix(1);
    const int number = TakeInteger(fRest);
    switch (setting) {
        case 'A': fContext.Memory.TextLineWidth = number; break;
        case 'B': FirstValue().Layout().LineWidth = number; break;
        case 'C': fCell.TabOffset = number; break;
        default: fContext.Memory.TabFactor = number * kTabFactorUnit; break;
    }
}

void CellScanner::ReadStyles() {
    for (;; fRest.remove_prefix(1)) {
        const int number = TakeInteger(fRest);
        switch (fRest.empty() ? '\0' : UpperChar(fRest.front())) {
            case 'A': fCell.StyleA = number; break;
            case 'B': fCell.StyleB = number; break;
            case 'C': fCell.StyleC = number; break;
            default: return;
        }
    }
}

void CellScanner::ReadTitle() {
    const std::string title = WithoutControls(FirstValue().CopyUntilLead(fRest));
    if (title.starts_with('0')) return fStatus.TemplateName.clear();
    fStatus.TemplateName = fTable.Title = title;
    fStatus.ShowTableProgress(title);
}

void CellScanner::ReadHeading() {
    const std::string text = WithoutControls(FirstValue().CopyUntilLead(fRest));
    fCell.Heading = text + ' ' + fContext.CountryName;
    fStatus.SetProgressText(ProgressLine::Subject, fContext.ReportName + "  " + text);
}

}  // namespace

ScanResult ScanCell(TTableInfo& table, CellPlace place, bool skipWaiting, const FillContext& context) {
    context.Status.CurRow = place.Row;
    context.Status.CurColumn = place.Column;
    return CellScanner(table, place, skipWaiting, context).Scan();
}

}  // namespace tavolin
