#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QTableWidget>

#include "noteserver/typed_line.h"

namespace tavolin {

/// The amount lines of a note. The last row is always blank, for the next line.
class AmountGrid : public QTableWidget {
public:
    /// `changed` is called after every edit.
    AmountGrid(const std::vector<AmountLine>& lines, std::function<void()> changed);

    struct CellFault {
        int Row;
        int Column;
        QString Message;
    };

    /// The lines that can be read as they stand.
    std::vector<AmountLine> Lines() const;
    /// The first cell that keeps its line out of `Lines`, and why.
    std::optional<CellFault> FirstFault() const;
    /// Ends the edit in progress. Goes to the first cell that is wrong and tells why; empty when none is.
    QString GoToFault();
    void RemoveCurrentLine();

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AppendRow(const TypedLine& line);
    TypedLine RowAt(int row) const;
    std::optional<CellFault> FaultAt(int row) const;
    /// Marks the cell at fault in each line that is left out, so that it shows before the line is saved.
    void MarkFaults();
    void CellEdited(QTableWidgetItem& cell);
    void EndEdit();

    std::function<void()> fChanged;
};

/// Why a typed text cannot be stored; empty when it can.
QString EncodingFault(const QString& text);

}  // namespace tavolin
