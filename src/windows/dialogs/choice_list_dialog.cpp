#include "windows/dialogs/choice_list_dialog.h"

#include <algorithm>

#include <QBoxLayout>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "core/text.h"
#include "forms/fonts/fonts.h"
#include "platform/drawing/qt_colors.h"
#include "platform/drawing/qt_fonts.h"
#include "platform/guarded_slot.h"
#include "platform/modal_dialog.h"
#include "platform/radio_group.h"
#include "platform/screen_metrics.h"
#include "platform/text_validator.h"
#include "platform/typed_ahead.h"
#include "windows/dialogs/choice_table.h"

namespace tavolin {
namespace {

constexpr std::size_t kMaxRadioButtons = 10;
constexpr int kMaxVisibleRows = 15;
constexpr int kColumnGap = 15;
constexpr double kRowHeightFactor = 1.17;

/// The desktop puts the program's name in an empty title bar. One blank keeps it empty to the eye.
QString CaptionOf(const ChoiceQuestion& question) {
    return question.Caption.empty() ? QString(' ') : ToQString(question.Caption);
}

bool UsesListBox(const ChoiceQuestion& question) {
    return !question.LimitToList || question.Choices.size() > kMaxRadioButtons;
}

class TChoiceList : public ModalDialog {
public:
    TChoiceList(QWidget* parent, const ChoiceQuestion& question, const TFonts& fonts)
        : ModalDialog(parent, "ChoiceList", CaptionOf(question)),
          fFonts(fonts),
          fTable(question.Choices, UsesListBox(question) ? ChoiceTable::Order::Sorted : ChoiceTable::Order::Script),
          fValueColumn(question.ValueColumn),
          fTakeTyped(question.TakeTyped) {
        const ChoiceTable::Match current = fTable.FindCurrent(question.Current, fValueColumn);
        auto* const choices = new QVBoxLayout;
        choices->addWidget(UsesListBox(question) ? MakeListBox(current.Row) : MakeRadioGroup(current.Row));
        if (!question.LimitToList) choices->addWidget(MakeSearchField(current.Text));
        Stack({choices, SpreadRow({MakeOkButton(), MakeCancelButton()})});
    }

    /// Nothing when the list takes only its own values.
    QWidget* SearchField() const { return fEdit; }

    ChoiceAnswer GetResult() const {
        if (fEdit && !fRowClicked) return {FromQString(fEdit->text()), true};
        const int row = fListBox ? fListBox->currentIndex().row() : fRadioGroup->Selected();
        return {row < 0 ? std::string() : ExtractChoiceItem(fTable.Line(row), fValueColumn)};
    }

    /// A typed text that is refused stays in the search field, with the focus, as in an entry field.
    void accept() override {
        if (fEdit && !fRowClicked && fTakeTyped && !fTakeTyped(FromQString(fEdit->text()))) {
            fEdit->setFocus();
            return;
        }
        ModalDialog::accept();
    }

protected:
    /// The list cannot scroll to its row before it has a size.
    void showEvent(QShowEvent* event) override {
        ModalDialog::showEvent(event);
        if (fListBox) fListBox->scrollTo(fListBox->currentIndex());
    }

private:
    void ApplyLook(QWidget& control, StyleRole background) const {
        const Font& font = fFonts.FontOf(StyleRole::LST);
        QPalette colours = control.palette();
        for (const auto role : {QPalette::Base, QPalette::Window})
            colours.setColor(role, ToQColor(fFonts.GetBGColor(background)));
        for (const auto role : {QPalette::Text, QPalette::WindowText}) colours.setColor(role, ToQColor(font.TextColor));
        // The list's row must stand out also while the search field has the focus.
        for (const auto role : {QPalette::Highlight, QPalette::HighlightedText})
            colours.setColor(role, colours.color(QPalette::Active, role));
        control.setPalette(colours);
        control.setFont(ToQFont(font));
    }

    QWidget* MakeRadioGroup(int selected) {
        const int column = fTable.ColumnCount() > 1 ? 1 : 0;
        QStringList captions;
        for (int row = 0; row < fTable.RowCount(); ++row)
            captions << ToQString(DoubleAmpersands(fTable.Cell(row, column)));
        fRadioGroup = new RadioGroup("fRadioGroup", {}, captions, selected, this);
        ApplyLook(*fRadioGroup, StyleRole::LBG);
        fRadioGroup->setAutoFillBackground(true);
        if (QAbstractButton* const button = fRadioGroup->Buttons().checkedButton()) button->setFocus();
        return fRadioGroup;
    }

    QWidget* MakeListBox(int selected) {
        fListBox = new QTreeWidget(this);
        fListBox->setObjectName("fListBox");
        fListBox->setHeaderHidden(true);
        fListBox->setRootIsDecorated(false);
        fListBox->setUniformRowHeights(true);
        fListBox->setAllColumnsShowFocus(true);
        ApplyLook(*fListBox, StyleRole::LBG);
        FillListBox();
        SelectRow(selected);
        fListBox->setFocus();

        // The arrow keys pick a row as the mouse does, and the mouse may pick the row that is current already.
        ConnectGuarded(fListBox, &QTreeWidget::currentItemChanged, this, "TChoiceList::fListBoxClick",
                       [this] { ListBoxClick(); });
        ConnectGuarded(fListBox, &QTreeWidget::itemPressed, this, "TChoiceList::fListBoxClick",
                       [this] { ListBoxClick(); });
        ConnectGuarded(fListBox, &QTreeWidget::itemDoubleClicked, this, "TChoiceList::fListBoxDblClick",
                       [this] { accept(); });
        return fListBox;
    }

    void FillListBox() {
        const QFontMetrics metrics = fListBox->fontMetrics();
        const int rowHeight = static_cast<int>(metrics.height() * kRowHeightFactor);
        std::vector<int> widths(fTable.ColumnCount());
        // An empty last column takes the spare width, which would make a numeric one drift away from the others.
        fListBox->setColumnCount(fTable.ColumnCount() + 1);
        for (int row = 0; row < fTable.RowCount(); ++row) {
            auto* const item = new QTreeWidgetItem(fListBox);
            item->setSizeHint(0, {0, rowHeight});
            for (int column = 0; column < fTable.ColumnCount(); ++column) {
                const QString text = ToQString(fTable.Cell(row, column));
                if (text.isEmpty()) continue;
                item->setText(column, text);
                if (fTable.IsNumeric(column)) item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
                widths[column] = std::max(widths[column], metrics.horizontalAdvance(text) + kColumnGap);
            }
        }
        SizeListBox(widths, rowHeight);
    }

    void SizeListBox(const std::vector<int>& columnWidths, int rowHeight) {
        const TScreenMetrics screen;
        const int frame = 2 * fListBox->frameWidth();
        int width = frame + screen.VScrollWidth + kColumnGap;
        fListBox->header()->setMinimumSectionSize(0);
        for (int column = 0; column < fTable.ColumnCount(); ++column) {
            fListBox->setColumnWidth(column, columnWidths[column]);
            width += columnWidths[column];
        }
        fListBox->setColumnWidth(fTable.ColumnCount(), 0);
        fListBox->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        fListBox->setMinimumWidth(std::min(width, screen.WorkAreaWidth - 4 * kDialogGap));
        fListBox->setFixedHeight(std::clamp(fTable.RowCount(), 1, kMaxVisibleRows) * rowHeight + frame);
    }

    QWidget* MakeSearchField(std::string_view text) {
        fEdit = new QLineEdit(this);
        fEdit->setObjectName("fEdit");
        ApplyLook(*fEdit, StyleRole::FBG);
        fEdit->setValidator(new Windows1252Validator(fEdit));
        fEdit->setMaxLength(static_cast<int>(fTable.LongestLine()) + 1);
        fEdit->setText(ToQString(text));
        fEdit->selectAll();
        fEdit->setFocus();
        ConnectGuarded(fEdit, &QLineEdit::textEdited, this, "TChoiceList::fEditChange", [this] {
            fRowClicked = false;
            SelectRow(fTable.Search(FromQString(fEdit->text())));
        });
        return fEdit;
    }

    void SelectRow(int row) {
        const QSignalBlocker notAClick(fListBox);
        fListBox->setCurrentItem(fListBox->topLevelItem(row));
    }

    void ListBoxClick() {
        const int row = fListBox->currentIndex().row();
        fRowClicked = row >= 0;
        if (fEdit && fRowClicked) fEdit->setText(ToQString(ExtractChoiceItem(fTable.Line(row), 1)));
    }

    const TFonts& fFonts;
    ChoiceTable fTable;
    int fValueColumn;
    std::function<bool(std::string_view)> fTakeTyped;
    RadioGroup* fRadioGroup = nullptr;
    QTreeWidget* fListBox = nullptr;
    QLineEdit* fEdit = nullptr;
    /// The search field holds a picked row's first column, not something typed.
    bool fRowClicked = false;
};

}  // namespace

std::optional<ChoiceAnswer> AskChoice(QWidget* parent, const ChoiceQuestion& question, const TFonts& screenFonts) {
    TChoiceList dialog(parent, question, screenFonts);
    if (QWidget* const search = dialog.SearchField()) {
        const TypedAhead typedOn = TypedAhead::Collect();
        // Typed into the open dialog, the key replaces the current text, which the search field shows selected.
        if (!question.Typed.empty()) {
            QCoreApplication::postEvent(
                search, new QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, ToQString(question.Typed)));
        }
        typedOn.PostTo(*search);
    }
    return dialog.Run() ? std::optional(dialog.GetResult()) : std::nullopt;
}

}  // namespace tavolin
