#include "platform/qt_messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>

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
