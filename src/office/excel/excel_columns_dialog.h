#pragma once

#include <optional>

#include <QGroupBox>

class QComboBox;
class QLineEdit;

namespace tavolin {

class Worksheet;

/// The group of the workbook picker in which the user chooses the two columns and the first row.
class ExcelColumnBox : public QGroupBox {
public:
    explicit ExcelColumnBox(QWidget* parent);

    void ClearColumnBoxes();
    /// Offers the columns A to Z, and chooses those whose headers in row 1 say what they hold.
    void FillColumnBoxes(const Worksheet& sheet);

    /// These count from 1.
    int NameColumn() const;
    int ValueColumn() const;
    /// Nothing unless the user has typed a whole number of 1 or more.
    std::optional<int> FirstRow() const;

private:
    void SeparateColumns();

    QComboBox* fFieldNameBox;
    QComboBox* fValueBox;
    QLineEdit* fRowField;
};

}  // namespace tavolin
