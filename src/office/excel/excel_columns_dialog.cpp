#include "office/excel/excel_columns_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

#include "core/number_text.h"
#include "core/text.h"
#include "core/typed_amount.h"
#include "office/excel/xlsx/worksheet.h"
#include "platform/guarded_slot.h"
#include "platform/qt_text.h"

namespace tavolin {

namespace {

constexpr int kOfferedColumns = 26;
constexpr int kFieldWidth = 64;

}  // namespace

ExcelColumnBox::ExcelColumnBox(QWidget* parent)
    : QGroupBox("Række og kolonner", parent),
      fFieldNameBox(new QComboBox(this)),
      fValueBox(new QComboBox(this)),
      fRowField(new QLineEdit("2", this)) {
    setObjectName("ColumnBox");
    auto* const rows = new QFormLayout(this);
    const auto addRow = [&](const QString& label, QWidget* field, const char* name) {
        field->setObjectName(name);
        field->setFixedWidth(kFieldWidth);
        rows->addRow(label, field);
    };
    addRow("Feltnavnskolonne:", fFieldNameBox, "FieldNameBox");
    addRow("Værdikolonne:", fValueBox, "ValueBox");
    addRow("Første række:", fRowField, "RowField");
    for (QComboBox* box : {fFieldNameBox, fValueBox})
        ConnectGuarded(box, &QComboBox::activated, this, "FieldNameBoxClick", [this] { SeparateColumns(); });
}

void ExcelColumnBox::ClearColumnBoxes() {
    fFieldNameBox->clear();
    fValueBox->clear();
}

void ExcelColumnBox::FillColumnBoxes(const Worksheet& sheet) {
    QStringList letters;
    int name = -1;
    int value = -1;
    for (int index = 0; index < kOfferedColumns; ++index) {
        letters << ToQString(ColumnName(index + 1));
        const std::string header = UpperText(Trim(sheet.Read({1, index + 1}).Text));
        if (header == "FELT_NAVN" || header == "FELTNAVN") name = index;
        if (header == "VAERDI" || header == "VÆRDI"_dk) value = index;
    }
    ClearColumnBoxes();
    fFieldNameBox->addItems(letters);
    fValueBox->addItems(letters);
    fFieldNameBox->setCurrentIndex(name >= 0 ? name : value == 0 ? 1 : 0);
    fValueBox->setCurrentIndex(value);
    SeparateColumns();
}

int ExcelColumnBox::NameColumn() const {
    return fFieldNameBox->currentIndex() + 1;
}

int ExcelColumnBox::ValueColumn() const {
    return fValueBox->currentIndex() + 1;
}

std::optional<int> ExcelColumnBox::FirstRow() const {
    const TypedAmount typed = ReadTypedAmount(FromQString(fRowField->text()), 0);
    const std::optional<int> row = typed.Taken() ? ParseInteger(typed.Text) : std::nullopt;
    return row >= 1 ? row : std::nullopt;
}

/// The name column always wins.
void ExcelColumnBox::SeparateColumns() {
    const int name = fFieldNameBox->currentIndex();
    const int value = fValueBox->currentIndex();
    if (value < 0 || value == name) fValueBox->setCurrentIndex(name < kOfferedColumns - 1 ? name + 1 : name - 1);
}

}  // namespace tavolin
