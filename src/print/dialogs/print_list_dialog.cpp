#include "print/dialogs/print_list_dialog.h"

#include <algorithm>

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "config/print_options.h"
#include "platform/guarded_slot.h"
#include "platform/modal_dialog.h"
#include "platform/qt_text.h"
#include "platform/screen_metrics.h"
#include "print/dialogs/print_options_dialog.h"

namespace tavolin {
namespace {

constexpr int kRowGap = 4;
/// The room beside a button's caption, both sides together.
constexpr int kButtonPadding = 15;
/// What the dialog leaves free of the screen's height.
constexpr int kSpareHeight = 60;

enum GridColumn { kPrintColumn, kNotesColumn, kNameColumn, kGridColumns };

class TTavoPrtlWin : public ModalDialog {
public:
    TTavoPrtlWin(TPrintListData& list, TPrintOptions& options, const PageGeometry& page)
        : ModalDialog(nullptr, "TavoPrtlWin", "Vælg udskrifter"),
          fOptions(options),
          fRowHeight(std::max(fontMetrics().height(), QCheckBox().sizeHint().height())) {
        auto* const layout = new QHBoxLayout(this);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->setContentsMargins(kDialogGap, kDialogGap, kDialogGap, kDialogGap);
        layout->setSpacing(kDialogGap);
        AddColumns(*layout, list);

        auto* const buttons = new QVBoxLayout;
        layout->addLayout(buttons);
        buttons->addSpacing(fRowHeight + kRowGap);
        QPushButton* const optionsButton = MakeButton("OptionsButton", "Udskriftsindst.", [this, &page] {
            EditPrintOptions(fOptions, page);
            UpdateNoteBoxes();
        });
        // The style's own margins leave the longest caption touching the frame.
        const int buttonWidth = fontMetrics().horizontalAdvance(optionsButton->text()) + kButtonPadding;
        for (QPushButton* button : {optionsButton, MakeOkButton(), MakeCancelButton()}) {
            button->setMinimumWidth(std::max(buttonWidth, button->sizeHint().width()));
            buttons->addWidget(button);
        }
        buttons->addStretch();

        UpdateNoteBoxes();
        move(kDialogGap, kDialogGap);
    }

    void MarkItems() const {
        for (const Row& row : fRows) {
            row.Item->Selected = row.Print->isChecked();
            row.Item->WithNotes = row.Notes && row.Notes->isChecked();
        }
    }

private:
    struct Row {
        TPrintData* Item;
        QCheckBox* Print;
        /// Null for an item that has no notes.
        QCheckBox* Notes;
    };

    void AddColumns(QBoxLayout& layout, TPrintListData& list) {
        const TScreenMetrics screen;
        const int height = screen.WorkAreaHeight - screen.CaptionHeight - kSpareHeight - 2 * kDialogGap;
        const int linesPerColumn = height / (fRowHeight + kRowGap);

        QGridLayout* column = nullptr;
        for (TPrintData& item : list) {
            if (!item.Enabled) continue;
            if (!column || column->rowCount() >= linesPerColumn) {
                column = AddColumn(layout);
            } else if (item.IsWindow() && !fRows.back().Item->IsWindow()) {
                QLabel* const heading = MakeLabel("Åbne vinduer:");
                heading->setContentsMargins(0, kDialogGap, 0, 0);
                column->addWidget(heading, column->rowCount(), 0, 1, kGridColumns);
            }
            AddRow(*column, item);
        }
    }

    static QGridLayout* AddColumn(QBoxLayout& layout) {
        auto* const column = new QGridLayout;
        layout.addLayout(column);
        column->setAlignment(Qt::AlignTop);
        column->setVerticalSpacing(kRowGap);
        column->addWidget(MakeLabel("Udskriv"), 0, kPrintColumn);
        column->addWidget(MakeLabel("Noter"), 0, kNotesColumn);
        return column;
    }

    void AddRow(QGridLayout& column, TPrintData& item) {
        const int line = column.rowCount();
        const QString name = ToQString(item.Name);
        const auto addBox = [&](const char* boxName, GridColumn place) {
            auto* const box = new QCheckBox;
            box->setObjectName(boxName);
            box->setAccessibleName(name);
            column.addWidget(box, line, place, Qt::AlignHCenter);
            return box;
        };
        QCheckBox* const print = addBox("PrintBox", kPrintColumn);
        fRows.push_back({&item, print, item.NotesAllowed ? addBox("NoteBox", kNotesColumn) : nullptr});
        ConnectGuarded(print, &QCheckBox::toggled, this, "TTavoPrtlWin::PrintBoxClick", [this] { UpdateNoteBoxes(); });

        // With a buddy, a label shows the "&" of a menu caption as the menu does.
        QLabel* const label = MakeLabel(name);
        column.addWidget(label, line, kNameColumn);
        if (!item.IsWindow()) label->setBuddy(print);
    }

    void UpdateNoteBoxes() const {
        for (const Row& row : fRows) {
            if (!row.Notes) continue;
            const bool usable = fOptions.NoteTarget != NoteAudience::NoNotes && row.Print->isChecked();
            row.Notes->setEnabled(usable);
            if (!usable) row.Notes->setChecked(false);
        }
    }

    TPrintOptions& fOptions;
    const int fRowHeight;
    std::vector<Row> fRows;
};

}  // namespace

bool ChoosePrintouts(TPrintListData& list, TPrintOptions& options, const PageGeometry& page) {
    TTavoPrtlWin dialog(list, options, page);
    if (!dialog.Run()) return false;
    dialog.MarkItems();
    return true;
}

}  // namespace tavolin
