#include "app/dialogs/recent_files_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "platform/guarded_slot.h"
#include "platform/modal_dialog.h"

namespace tavolin {
namespace {

class THistListForm : public ModalDialog {
public:
    THistListForm(QWidget* parent, const RecentFilesOptions& options)
        : ModalDialog(parent, "HistListForm", "Senest åbnede filer", TitleBar::CloseBox) {
        fShowList = MakeCheckBox("ShowHistListBox", "Vis senest åbnede filer", options.ShowList);
        fLength = new QSpinBox(this);
        fLength->setObjectName("HistListLengthField");
        fLength->setRange(0, kMaxRecentFiles);
        fLength->setValue(options.MaxLength);
        QBoxLayout* const buttons = SpreadRow({MakeOkButton(), MakeCancelButton()});
        fShowPath = MakeCheckBox("ShowPathBox", "Vis fuldt stinavn", options.ShowPath);

        auto* const grid = new QGridLayout(this);
        grid->addWidget(fShowList, 0, 0);
        grid->addWidget(fLength, 0, 1);
        grid->addWidget(MakeLabel("filer"), 0, 2);
        grid->addWidget(fShowPath, 1, 0);
        grid->setRowMinimumHeight(2, kDialogGap / 2);
        grid->addLayout(buttons, 3, 0, 1, -1);

        ConnectGuarded(fShowList, &QCheckBox::toggled, this, "THistListForm::ShowHistListBoxClick",
                       [this] { ShowHistListBoxClick(); });
        ShowHistListBoxClick();
    }

    RecentFilesOptions Options() const {
        return {.ShowList = fShowList->isChecked(), .MaxLength = fLength->value(), .ShowPath = fShowPath->isChecked()};
    }

private:
    QCheckBox* MakeCheckBox(const char* name, const QString& caption, bool checked) {
        auto* const box = new QCheckBox(caption, this);
        box->setObjectName(name);
        box->setChecked(checked);
        // Puts the text to the left of the box.
        box->setLayoutDirection(Qt::RightToLeft);
        return box;
    }

    void ShowHistListBoxClick() {
        fLength->setEnabled(fShowList->isChecked());
        fShowPath->setEnabled(fShowList->isChecked());
    }

    QCheckBox* fShowList;
    QSpinBox* fLength;
    QCheckBox* fShowPath;
};

}  // namespace

std::optional<RecentFilesOptions> AskRecentFilesOptions(QWidget* parent, const RecentFilesOptions& current) {
    THistListForm form(parent, current);
    return form.Run() ? std::optional(form.Options()) : std::nullopt;
}

}  // namespace tavolin
