#pragma once

#include <QLineEdit>

namespace tavolin {

class FieldValidator;
class FormSheet;
class ScreenWindow;
class TTavoField;

/// The widget of a field. It mirrors its model's text and look, and hands the model what is typed.
class EntryField final : public QLineEdit {
public:
    EntryField(ScreenWindow& window, TTavoField& model, FormSheet& sheet);

    ScreenWindow& Window() const { return fWindow; }
    TTavoField& Model() const { return fModel; }

    /// Lets the model read its value again, and shows what has changed.
    void Refresh();
    /// Selects the text, but for the dots of a choice list.
    void SelectContent();
    /// To be called before every edit: after a commit the active field shows its value, and takes no text.
    void ResumeEditing();

    /// For `InputFocus`.
    void OnEntered();
    void OnLeft();

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowText();
    void ShowLook();

    ScreenWindow& fWindow;
    TTavoField& fModel;
    FormSheet& fSheet;
    FieldValidator* fValidator;
    /// The left button went down to place the caret. Otherwise a tremor of the hand would undo the selection.
    bool fPlacingCaret = false;
};

}  // namespace tavolin
