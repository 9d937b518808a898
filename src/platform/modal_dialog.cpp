#include "platform/modal_dialog.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "platform/guarded_slot.h"
#include "platform/qt_messages.h"

namespace tavolin {
namespace {

Qt::WindowFlags FlagsOf(ModalDialog::TitleBar titleBar) {
    const Qt::WindowFlags plain = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (titleBar == ModalDialog::TitleBar::Plain) return plain;
    return plain | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}

}  // namespace

ModalDialog::ModalDialog(QWidget* parent, const char* name, const QString& caption, TitleBar titleBar)
    : QDialog(parent ? parent : DialogParent(), FlagsOf(titleBar)) {
    setObjectName(name);
    setWindowTitle(caption);
}

QPushButton* ModalDialog::MakeButton(const char* name, const QString& caption, std::function<void()> action) {
    auto* const button = new QPushButton(caption, this);
    button->setObjectName(name);
    // Otherwise Qt makes the first button the default of a dialog that has none.
    button->setAutoDefault(false);
    ConnectGuarded(button, &QPushButton::clicked, this, name, [action = std::move(action)] { action(); });
    return button;
}

QPushButton* ModalDialog::MakeOkButton() {
    QPushButton* const button = MakeButton("OKButton", "OK", [this] { accept(); });
    button->setDefault(true);
    return button;
}

QPushButton* ModalDialog::MakeCancelButton(const QString& caption) {
    fCancelButton = MakeButton("CancelButton", caption, [this] { reject(); });
    return fCancelButton;
}

void ModalDialog::Stack(std::initializer_list<QLayout*> rows) {
    auto* const column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->setContentsMargins(kDialogGap, kDialogGap, kDialogGap, kDialogGap);
    column->setSpacing(kDialogGap);
    for (QLayout* row : rows) column->addLayout(row);
}

void ModalDialog::keyPressEvent(QKeyEvent* event) {
    QPushButton* button = nullptr;
    if (event->key() == Qt::Key_Escape) button = fCancelButton;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) button = ButtonForEnter();
    if (button) button->click();
}

QPushButton* ModalDialog::ButtonForEnter() const {
    if (auto* const focused = qobject_cast<QPushButton*>(focusWidget())) return focused;
    for (QPushButton* button : findChildren<QPushButton*>()) {
        if (button->isDefault() && button->window() == this) return button;
    }
    return nullptr;
}

QLabel* MakeLabel(const QString& text) {
    auto* const label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QBoxLayout* SpreadRow(std::initializer_list<QWidget*> widgets) {
    auto* const row = new QHBoxLayout;
    row->addStretch();
    for (QWidget* widget : widgets) {
        row->addWidget(widget);
        row->addStretch();
    }
    return row;
}

}  // namespace tavolin
