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

/// The width from which a QMessageBox wraps its text, and that it keeps for a text that it wraps.
int WrappingBox(const QRect& screen) {
    return std::min(screen.width() / 2, 500);
}

/// The height of the box as a QMessageBox lays itself out: a text wider than the box from which it wraps is wrapped
/// at that width, which may make it much taller than its lines.
int PlainHeight(QMessageBox& dialog, QLabel& label, const QRect& screen) {
    QLayout& layout = *dialog.layout();
    const auto leastWidth = [&] {
        layout.activate();
        return layout.totalMinimumSize().width();
    };
    int width = leastWidth();
    if (width > WrappingBox(screen)) {
        label.setWordWrap(true);
        width = std::min(std::max(WrappingBox(screen), leastWidth()), WidestBox(screen));
    }
    const int height =
        layout.hasHeightForWidth() ? layout.totalHeightForWidth(width) : layout.totalMinimumSize().height();
    label.setWordWrap(false);
    return height;
}

/// A text too long for the screen, as the box wraps it, scrolls, so that the buttons below it can still be reached. It
/// wraps within the widest box, and takes the keys that scroll it, while the default button still takes Return.
void KeepWithinScreen(QMessageBox& dialog) {
    auto* const label = dialog.findChild<QLabel*>("qt_msgbox_label");
    if (!label) return;
    const QRect screen = dialog.screen()->availableGeometry();
    const QStyle& style = *dialog.style();
    const int frame =
        style.pixelMetric(QStyle::PM_TitleBarHeight) + 2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth);
    if (PlainHeight(dialog, *label, screen) + frame <= screen.height()) return;
    // What the box needs besides the text.
    const int room = screen.height() - frame - (dialog.sizeHint().height() - label->sizeHint().height());

    auto* const area = new QScrollArea;
    area->setObjectName("MessageArea");
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    delete dialog.layout()->replaceWidget(label, area);
    area->setWidget(label);
    const int bar = area->verticalScrollBar()->sizeHint().width();
    const int unwrapped = label->sizeHint().width() + bar;
    area->setFixedSize(unwrapped, std::max(room, 0));
    // What the box needs beside the text, as the icon and the margins.
    const int beside = dialog.layout()->totalMinimumSize().width() - unwrapped;
    const int width = std::min({unwrapped, screen.width() * 4 / 5, WidestBox(screen) - beside});
    // In the wider area, the text may need no scrolling.
    label->setWordWrap(true);
    area->setFixedSize(width, std::clamp(label->heightForWidth(width - bar), 0, std::max(room, 0)));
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
