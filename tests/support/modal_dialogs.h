#pragma once

#include <functional>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <gtest/gtest.h>

namespace tavolin {

/// Plays the user at the next modal dialog that opens. The test fails when none does, or one of another kind.
class NextDialog {
public:
    /// `user` takes a reference to the dialog, of the class that it expects, and must close it.
    template <typename User>
    explicit NextDialog(User user) {
        Await(std::function(user));
    }
    ~NextDialog() { EXPECT_FALSE(fTimer.isActive()) << "No dialog opened"; }

private:
    template <typename Dialog>
    void Await(std::function<void(Dialog&)> user) {
        // Made while a dialog is being answered, it waits for one on top of that.
        const QWidget* const alreadyOpen = QApplication::activeModalWidget();
        QObject::connect(&fTimer, &QTimer::timeout, [this, user, alreadyOpen] {
            QWidget* const open = QApplication::activeModalWidget();
            if (!open || open == alreadyOpen) return;
            fTimer.stop();
            if (auto* const dialog = dynamic_cast<Dialog*>(open)) return user(*dialog);
            ADD_FAILURE() << "Unexpected dialog " << open->windowTitle().toStdString();
            if (auto* const other = qobject_cast<QDialog*>(open)) other->QDialog::done(QDialog::Rejected);
        });
        fTimer.start(1);
    }

    QTimer fTimer;
};

/// Fails the test for every modal dialog that opens while it lives, and closes that dialog.
class NoDialog {
public:
    NoDialog() {
        QObject::connect(&fTimer, &QTimer::timeout, [] {
            auto* const open = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!open) return;
            ADD_FAILURE() << "Unexpected dialog " << open->windowTitle().toStdString();
            open->QDialog::done(QDialog::Rejected);
        });
        fTimer.start(1);
    }

private:
    QTimer fTimer;
};

}  // namespace tavolin
