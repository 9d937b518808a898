#include "windows/dialogs/script_box_dialog.h"

#include <algorithm>

#include <QBoxLayout>
#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "platform/modal_dialog.h"
#include "platform/qt_text.h"
#include "platform/screen_metrics.h"
#include "script/objects/dialog_box.h"

namespace tavolin {
namespace {

constexpr QPoint kPosition(200, 150);
constexpr std::array<const char*, kButtonSignalCount> kButtonNames = {"Button1", "Button2", "Button3", "Button4"};

class TBTavoDialog : public ModalDialog {
public:
    TBTavoDialog(QWidget* parent, const EDialogBox& box)
        : ModalDialog(parent, "BTavoDialog", ToQString(box.Caption())) {
        QStringList lines;
        for (const std::string& line : box.Lines()) lines << ToQString(line);
        QLabel* const text = MakeLabel(lines.join('\n'));
        text->setObjectName("TextField");
        text->setContentsMargins(0, 0, 0, kDialogGap);
        Stack({SpreadRow({text}), MakeButtonRow(box)});
        PlaceWindow(*this, kPosition);
    }

    std::optional<ButtonSignal> Pressed() const { return fPressed; }

protected:
    /// The script gives every button of the box its meaning, so a window manager that offers to close the box
    /// anyway is not heard: closing it would answer for the user.
    void closeEvent(QCloseEvent* event) override { event->ignore(); }

    /// Nor is one that minimises it anyway: the script waits for an answer, and a box out of sight would leave the
    /// blocked windows with nothing to answer.
    void changeEvent(QEvent* event) override {
        ModalDialog::changeEvent(event);
        if (event->type() == QEvent::WindowStateChange && isMinimized()) {
            QMetaObject::invokeMethod(this, [this] { showNormal(); }, Qt::QueuedConnection);
        }
    }

private:
    QLayout* MakeButtonRow(const EDialogBox& box) {
        auto* const row = new QHBoxLayout;
        int widest = 0;
        for (std::size_t place = 0; place < kButtonSignalCount; ++place) {
            const auto signal = static_cast<ButtonSignal>(place);
            const EButton* const definition = box.Button(signal);
            if (!definition) continue;
            QPushButton* const button =
                MakeButton(kButtonNames[place], ToQString(definition->Caption()), [this, signal] {
                    fPressed = signal;
                    accept();
                });
            if (signal == box.DefaultSignal()) {
                button->setDefault(true);
                button->setFocus();
            }
            widest = std::max(widest, button->sizeHint().width());
            row->addWidget(button, 1);
        }
        const QList<QPushButton*> buttons = findChildren<QPushButton*>();
        for (QPushButton* button : buttons) button->setMinimumWidth(widest);
        // A box with one button offers no choice, so Esc may press it. Where there is a choice, Esc does nothing.
        if (buttons.size() == 1) SetCancelButton(buttons.front());
        return row;
    }

    std::optional<ButtonSignal> fPressed;
};

}  // namespace

std::optional<ButtonSignal> ShowScriptBox(QWidget* parent, const EDialogBox& box) {
    TBTavoDialog dialog(parent, box);
    dialog.Run();
    return dialog.Pressed();
}

}  // namespace tavolin
