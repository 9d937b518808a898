#include "noteserver/dialogs/amount_grid.h"

#include <QHeaderView>
#include <QKeyEvent>

#include "platform/guarded_slot.h"
#include "platform/qt_text.h"

namespace tavolin {
namespace {

Qt::Alignment AlignmentOf(int column) {
    return Qt::AlignVCenter | (column == TypedLine::Value ? Qt::AlignRight : Qt::AlignLeft);
}

/// The background of a cell that keeps its line out of the sum.
constexpr QRgb kFaultColor = qRgb(255, 210, 210);

}  // namespace

AmountGrid::AmountGrid(const std::vector<AmountLine>& lines, std::function<void()> changed)
    : QTableWidget(0, TypedLine::ColumnCount), fChanged(std::move(changed)) {
    setHorizontalHeaderLabels({"Tekst", "Beløb", "Fra dato", "Til dato", "Land"});
    const QStringList widest = {"", "-9.999.999.999,99", "00.00.0000", "00.00.0000", "Land"};
    for (int column = 0; column < columnCount(); ++column) {
        horizontalHeaderItem(column)->setTextAlignment(AlignmentOf(column));
        setColumnWidth(column, fontMetrics().horizontalAdvance(widest[column] + "000"));
    }
    horizontalHeader()->setSectionResizeMode(TypedLine::Text, QHeaderView::Stretch);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() * 3 / 2);
    setSelectionMode(SingleSelection);
    setWordWrap(false);

    for (const AmountLine& line : lines) AppendRow(TypedLine::Of(line));
    AppendRow({});
    MarkFaults();
    ConnectGuarded(this, &QTableWidget::itemChanged, this, "AmountGrid::CellEdited",
                   [this](QTableWidgetItem* cell) { CellEdited(*cell); });
}

std::vector<AmountLine> AmountGrid::Lines() const {
    std::vector<AmountLine> lines;
    for (int row = 0; row < rowCount(); ++row) {
        const auto read = RowAt(row).Read();
        if (const auto* line = std::get_if<AmountLine>(&read)) lines.push_back(*line);
    }
    return lines;
}

std::optional<AmountGrid::CellFault> AmountGrid::FirstFault() const {
    for (int row = 0; row < rowCount(); ++row) {
        if (std::optional<CellFault> fault = FaultAt(row)) return fault;
    }
    return std::nullopt;
}

QString AmountGrid::GoToFault() {
    EndEdit();
    const std::optional<CellFault> fault = FirstFault();
    if (!fault) return {};
    setCurrentCell(fault->Row, fault->Column);
    setFocus();
    return fault->Message;
}

void AmountGrid::RemoveCurrentLine() {
    EndEdit();
    if (currentRow() < 0 || currentRow() == rowCount() - 1) return;
    removeRow(currentRow());
    fChanged();
}

/// A table wraps around at its ends, which would never let the Tab key out of it.
QModelIndex AmountGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const int cell = currentRow() * columnCount() + currentColumn();
    if ((action == MoveNext && cell == rowCount() * columnCount() - 1) || (action == MovePrevious && cell == 0)) {
        return {};
    }
    return QTableWidget::moveCursor(action, modifiers);
}

void AmountGrid::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete && currentItem()) {
        currentItem()->setText({});
    } else {
        QTableWidget::keyPressEvent(event);
    }
}

void AmountGrid::AppendRow(const TypedLine& line) {
    const int row = rowCount();
    insertRow(row);
    for (int column = 0; column < columnCount(); ++column) {
        auto* cell = new QTableWidgetItem(ToQString(line.Cells[column]));
        cell->setTextAlignment(AlignmentOf(column));
        setItem(row, column, cell);
    }
}

TypedLine AmountGrid::RowAt(int row) const {
    TypedLine line;
    for (int column = 0; column < columnCount(); ++column) line.Cells[column] = FromQString(item(row, column)->text());
    return line;
}

std::optional<AmountGrid::CellFault> AmountGrid::FaultAt(int row) const {
    const TypedLine line = RowAt(row);
    if (line.IsBlank()) return std::nullopt;
    for (int column = 0; column < columnCount(); ++column) {
        const QString fault = EncodingFault(item(row, column)->text());
        if (!fault.isEmpty()) return CellFault{row, column, fault};
    }
    const auto read = line.Read();
    if (const auto* fault = std::get_if<TypedLine::Fault>(&read)) {
        return CellFault{row, fault->Where, ToQString(fault->Message)};
    }
    return std::nullopt;
}

void AmountGrid::MarkFaults() {
    const QSignalBlocker ownChanges(this);
    for (int row = 0; row < rowCount(); ++row) {
        const std::optional<CellFault> fault = FaultAt(row);
        for (int column = 0; column < columnCount(); ++column) {
            const bool marked = fault && fault->Column == column;
            item(row, column)->setData(Qt::BackgroundRole, marked ? QVariant(QColor(kFaultColor)) : QVariant());
        }
    }
}

void AmountGrid::CellEdited(QTableWidgetItem& cell) {
    const QSignalBlocker ownChanges(this);
    if (FitsWindows1252(cell.text())) {
        // NOLINTNEXTLINE(clang-analyzer-optin.core.EnumCastOutOfRange): only a cell outside a table has column -1.
        const auto column = static_cast<TypedLine::Column>(cell.column());
        cell.setText(ToQString(TypedLine::Tidied(column, FromQString(cell.text()))));
    }
    if (!RowAt(cell.row()).IsBlank()) {
        QTableWidgetItem* const country = item(cell.row(), TypedLine::Country);
        if (country->text().isEmpty()) country->setText(ToQString(AmountLine().Country));
        if (cell.row() == rowCount() - 1) AppendRow({});
    }
    MarkFaults();
    fChanged();
}

void AmountGrid::EndEdit() {
    if (QWidget* const editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

QString EncodingFault(const QString& text) {
    for (const char32_t code : text.toUcs4()) {
        const QString character = QString::fromUcs4(&code, 1);
        if (!FitsWindows1252(character)) return QString("Tegnet \"%1\" kan ikke gemmes i en note.").arg(character);
    }
    return {};
}

}  // namespace tavolin
