#include "print/dialogs/progress_dialog.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "platform/guarded_slot.h"
#include "platform/modal_dialog.h"
#include "platform/qt_text.h"

namespace tavolin {
namespace {

constexpr int kLineWidth = 385;
constexpr std::chrono::milliseconds kEventInterval(20);

/// Only its printout takes it off the screen.
class ProgressWindow : public QDialog {
public:
    ProgressWindow()
        : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
        setObjectName("ProgressForm");
        setWindowTitle("MS Word udskrift");
    }

    void reject() override {}
};

}  // namespace

TProgressForm::TProgressForm() : fWindow(std::make_unique<ProgressWindow>()) {
    auto* const layout = new QVBoxLayout(fWindow.get());
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(kDialogGap, kDialogGap, kDialogGap, kDialogGap);
    for (QLabel*& label : fLabels) {
        label = MakeLabel({});
        label->setFixedSize(kLineWidth, label->fontMetrics().height());
        layout->addWidget(label);
    }

    auto* const cancel = new QPushButton("Annuller");
    cancel->setObjectName("CancelButton");
    ConnectGuarded(cancel, &QPushButton::clicked, cancel, "TProgressForm::CancelButtonClick", [this] { Cancel(); });
    layout->addSpacing(kDialogGap);
    layout->addLayout(SpreadRow({cancel}));

    fWindow->show();
    fWindow->raise();
    fWindow->activateWindow();
}

TProgressForm::~TProgressForm() = default;

void TProgressForm::SetText(ProgressLine line, std::string_view text) {
    fLabels[static_cast<std::size_t>(line)]->setText(ToQString(text));
    ProcessEvents();
}

void TProgressForm::ProcessEvents() {
    if (std::chrono::steady_clock::now() < fNextEvents) return;
    QApplication::processEvents();
    fNextEvents = std::chrono::steady_clock::now() + kEventInterval;
}

void TProgressForm::Hide() {
    fWindow->hide();
}

void TProgressForm::Cancel() {
    fAborted = true;
    for (QLabel* label : fLabels) label->clear();
    fLabels.front()->setText("Udskriften afbrudt af brugeren");
    fWindow->repaint();
}

}  // namespace tavolin
