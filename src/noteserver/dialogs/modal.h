#pragma once

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>

#include "platform/guarded_slot.h"
#include "platform/qt_messages.h"

namespace tavolin {

/// Shows a dialog over the program's active window until it closes. False when the program has no window system.
template <typename Dialog, typename... Arguments>
bool RunModal(Arguments&&... arguments) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;

    // The library has its own copy of the message sink, which the program's does not reach.
    QtMessages messages;
    const ScopedMessageSink sink(messages);

    // The parent may be destroyed while the dialog is open, and would take the dialog with it.
    const QPointer<QDialog> dialog = new Dialog(DialogParent(), std::forward<Arguments>(arguments)...);
    const QScopeGuard release([&] { delete dialog; });
    dialog->exec();
    return true;
}

/// The name must be a literal.
template <typename Action>
QPushButton* AddButton(QDialog& dialog, QBoxLayout& row, const char* name, const char* caption, Action action) {
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    row.addWidget(button);
    ConnectGuarded(button, &QPushButton::clicked, &dialog, name, action);
    return button;
}

}  // namespace tavolin
