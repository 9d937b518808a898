#include "platform/qt_messages.h"

#include <algorithm>

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include "platform/qt_text.h"

namespace tavolin {
namespace {

QMessageBox::Icon IconOf(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information: return QMessageBox::Information;
        case MessageIcon::Warning: return QMessageBox::Warning;
        case MessageIcon::Critical: return QMessageBox::Critical;
        case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

void AddButtons(QMessageBox& dialog, MessageButtons buttons) {
    const auto add = [&](QMessageBox::StandardButton button, const char* caption) {
        dialog.addButton(button)->setText(caption);
    };
    switch (buttons) {
        case MessageButtons::YesNo:
            add(QMessageBox::Yes, "&Ja");
            add(QMessageBox::No, "&Nej");
            dialog.setDefaultButton(QMessageBox::No);
            dialog.setEscapeButton(QMessageBox::No);
            return;
        case MessageButtons::YesNoCancel:
            add(QMessageBox::Yes, "&Ja");
            add(QMessageBox::No, "&Nej");
            dialog.setDefaultButton(QMessageBox::Yes);
            break;
        case MessageButtons::Ok:
        case MessageButtons::OkCancel:
            add(QMessageBox::Ok, "OK");
            dialog.setDefaultButton(QMessageBox::Ok);
            break;
    }
    if (buttons != MessageButtons::Ok) add(QMessageBox::Cancel, "Annuller");
}

/// The widest that a QMessageBox makes itself on a screen, whatever its text: it cuts off what is wider.
int WidestBox(const QRect& screen) {
    return screen.width() <= 1024 ? screen.width() : std::min(screen.width() - 480, 1000);
}

/// A text too long for the screen scrolls, so that the buttons below it can still be reached. It wraps within the
/// widest box, and takes the keys that scroll it, while the default button still takes Return.
void KeepWithinScreen(QMessageBox& dialog) {
    auto* const label = dialog.findChild<QLabel*>("qt_msgbox_label");
    if (!label) return;
    const QRect screen = dialog.screen()->availableGeometry();
    const QStyle& style = *dialog.style();
    // What the box needs besides the text, with its frame and title bar.
    const int rest = dialog.sizeHint().height() - label->sizeHint().height() +
                     style.pixelMetric(QStyle::PM_TitleBarHeight) + 2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int room = screen.height() - rest;
    if (label->sizeHint().height() <= room) return;

    auto* const area = new QScrollArea;
    area->setObjectName("MessageArea");
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    delete dialog.layout()->replaceWidget(label, area);
    area->setWidget(label);
    const int unwrapped = label->sizeHint().width() + area->verticalScrollBar()->sizeHint().width();
    area->setFixedSize(unwrapped, std::max(room, 0));
    // What the box needs beside the text, as the icon and the margins.
    const int beside = dialog.layout()->totalMinimumSize().width() - unwrapped;
    area->setFixedWidth(std::min({unwrapped, screen.width() * 4 / 5, WidestBox(screen) - beside}));
    area->setFocus();
}

}  // namespace

QWidget* DialogParent() {
    QWidget* const modal = QApplication::activeModalWidget();
    return modal ? modal : QApplication::activeWindow();
}

Answer QtMessages::Show(const MessageBox& box) {
    // The parent may be destroyed while the box is open, and would take the box with it.
    const QPointer dialog = new QMessageBox(IconOf(box.Icon), ToQString(box.Caption), {}, {}, DialogParent());
    const QScopeGuard release([&] { delete dialog; });
    dialog->setObjectName("MessageBox");
    dialog->setTextFormat(Qt::PlainText);
    dialog->setText(ToQString(box.Text));
    AddButtons(*dialog, box.Buttons);
    KeepWithinScreen(*dialog);

    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int pressed = dialog->exec();
    QApplication::restoreOverrideCursor();
    switch (pressed) {
        case QMessageBox::Ok: return Answer::Ok;
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        default: return Answer::Cancel;
    }
}

void QtMessages::Beep() {
    QApplication::beep();
}

}  // namespace tavolin
