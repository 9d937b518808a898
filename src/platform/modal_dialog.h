#pragma once

#include <functional>
#include <initializer_list>

#include <QDialog>

class QBoxLayout;
class QLabel;
class QPushButton;

namespace tavolin {

/// The margin of a dialog's contents, and the gap between its groups of controls.
inline constexpr int kDialogGap = 15;

/// A dialog that lives for one modal showing. Enter presses the button that has the focus, or else the default
/// button; Esc presses the cancel button. A dialog need not have either.
class ModalDialog : public QDialog {
public:
    enum class TitleBar { Plain, CloseBox };

    /// Without a parent it opens over the active window. Names must be literals.
    ModalDialog(QWidget* parent, const char* name, const QString& caption, TitleBar titleBar = TitleBar::Plain);

    /// True when the dialog was accepted.
    bool Run() { return exec() == Accepted; }

    /// Buttons take the focus in the order in which they are made. What `action` throws is shown.
    QPushButton* MakeButton(const char* name, const QString& caption, std::function<void()> action);
    /// "OKButton", the default button, which accepts.
    QPushButton* MakeOkButton();
    /// "CancelButton", which rejects, also on Esc.
    QPushButton* MakeCancelButton(const QString& caption = "Annuller");
    /// Esc presses this button.
    void SetCancelButton(QPushButton* button) { fCancelButton = button; }

    /// Lays the rows out one below the other, and gives the dialog the size that they need.
    void Stack(std::initializer_list<QLayout*> rows);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* ButtonForEnter() const;

    QPushButton* fCancelButton = nullptr;
};

/// A label that never takes its text for markup.
QLabel* MakeLabel(const QString& text);

/// The widgets side by side, with the spare room shared out around them.
QBoxLayout* SpreadRow(std::initializer_list<QWidget*> widgets);

}  // namespace tavolin
