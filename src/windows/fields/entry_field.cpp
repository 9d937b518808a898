#include "windows/fields/entry_field.h"

#include <QContextMenuEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>

#include "core/text.h"
#include "forms/fields/field.h"
#include "forms/fields/field_text.h"
#include "platform/drawing/qt_colors.h"
#include "platform/drawing/qt_fonts.h"
#include "platform/guarded_slot.h"
#include "platform/qt_text.h"
#include "windows/fields/field_actions.h"
#include "windows/fields/field_validator.h"
#include "windows/form/screen_window.h"
#include "windows/menus/edit_popup.h"
#include "windows/window_set.h"

namespace tavolin {
namespace {

/// Cancels the space that a line edit keeps around its text, so that the text stands where the layout has measured it.
constexpr QMargins kNoMargins(-2, -1, -1, -1);

}  // namespace

EntryField::EntryField(ScreenWindow& window, TTavoField& model, FormSheet& sheet)
    : QLineEdit(&sheet), fWindow(window), fModel(model), fSheet(sheet), fValidator(new FieldValidator(model, this)) {
    setObjectName(ToQString(model.VariableName()));
    setFrame(false);
    setTextMargins(kNoMargins);
    setAlignment(Qt::AlignVCenter | (model.IsNumeric() ? Qt::AlignRight : Qt::AlignLeft));
    // Only `InputFocus` moves the focus, and only keys and the pop-up bring text.
    setFocusPolicy(Qt::NoFocus);
    setAcceptDrops(false);
    setValidator(fValidator);
    ShowText();
    ShowLook();
    ConnectGuarded(this, &QLineEdit::textChanged, this, "TTavoField::FieldChange",
                   [this](const QString& typed) { fModel.SetTypedText(FromQString(typed)); });
    ConnectGuarded(this, &QLineEdit::inputRejected, this, "TTavoField::FieldChange", [] { Beep(); });
}

void EntryField::Refresh() {
    if (!fWindow.IsOpen()) return;
    const FieldMarker formerMarker = fModel.Look().Marker;
    const FieldChange change = fModel.Refresh();
    if (change.Text) ShowText();
    // The next key replaces the value, which the user must be able to see.
    if (change.Text && fWindow.Windows().Focus().Field() == this) SelectContent();
    if (change.Look) ShowLook();
    if (fModel.Look().Marker != formerMarker) fSheet.RepaintMarker(*this);
}

void EntryField::ShowText() {
    const QSignalBlocker notTyped(this);
    // The alignment does what the blanks before a number do on paper.
    fValidator->Exempt([this] { setText(ToQString(fModel.IsNumeric() ? TrimLeft(fModel.Text()) : fModel.Text())); });
    setCursorPosition(0);
}

void EntryField::ShowLook() {
    const FieldLook& look = fModel.Look();
    setFont(ToQFont(look.TextFont));
    QPalette colors = palette();
    colors.setColor(QPalette::Base, ToQColor(look.Background));
    colors.setColor(QPalette::Text, ToQColor(look.TextFont.TextColor));
    setPalette(colors);
    setReadOnly(look.ReadOnly);
    setCursor(look.HandCursor ? Qt::PointingHandCursor : look.ReadOnly ? Qt::ArrowCursor : Qt::IBeamCursor);
}

void EntryField::SelectContent() {
    if (const auto length = static_cast<int>(ContentLength(FromQString(text()))); length > 0) setSelection(0, length);
}

void EntryField::ResumeEditing() {
    if (fModel.IsEditing() || !fModel.IsEditable()) return;
    fModel.BeginEdit();
    Refresh();
    SelectContent();
}

void EntryField::OnEntered() {
    fModel.BeginEdit();
    Refresh();
    setFocus();
    if (fModel.IsSelectable()) SelectContent();
    fWindow.OnFieldEntered(*this);
}

void EntryField::OnLeft() {
    fModel.LoseFocus();
    Refresh();
    deselect();
    setCursorPosition(0);
    fSheet.MarkActiveField(nullptr);
}

bool EntryField::event(QEvent* event) {
    // Here rather than in `keyPressEvent`, which never sees Tab.
    if (event->type() != QEvent::KeyPress) return QLineEdit::event(event);
    auto* const key = static_cast<QKeyEvent*>(event);
    if (!fWindow.PassOnTypedAhead(*key)) {
        fWindow.Handle("TTavoField::FieldKeyDown", [&] {
            if (HandleFieldKey(*this, *key)) QLineEdit::keyPressEvent(key);
        });
    }
    event->accept();
    return true;
}

void EntryField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // A window that becomes active sees to its own focus.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) return;
    fWindow.Handle("TTavoField::FieldGotFocus", [this] { fWindow.Windows().Focus().Enter(*this); });
}

void EntryField::focusOutEvent(QFocusEvent*) {
    // For most other reasons a line edit drops its selection, and what is typed next would be added to the value.
    QFocusEvent forAWhile(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QLineEdit::focusOutEvent(&forAWhile);
}

void EntryField::inputMethodEvent(QInputMethodEvent* event) {
    // Input methods also send empty events, whenever the focus moves.
    if (event->commitString().isEmpty() && event->preeditString().isEmpty()) return QLineEdit::inputMethodEvent(event);
    fWindow.Handle("TTavoField::FieldKeyDown", [&] {
        if (fWindow.Windows().Focus().Enter(*this) &&
            HandleActionKey(*this, event->commitString(),
                            event->commitString() != u" " ? std::optional<std::uint64_t>(0) : std::nullopt)) {
            QLineEdit::inputMethodEvent(event);
        }
    });
}

void EntryField::mousePressEvent(QMouseEvent* event) {
    fPlacingCaret = false;
    if (event->button() != Qt::LeftButton) return;
    fWindow.Handle("TTavoField::FieldMouseDown", [this] { fPlacingCaret = HandleFieldClick(*this); });
    if (fPlacingCaret) QLineEdit::mousePressEvent(event);
}

void EntryField::mouseMoveEvent(QMouseEvent* event) {
    if (fPlacingCaret) QLineEdit::mouseMoveEvent(event);
}

void EntryField::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) QLineEdit::mouseReleaseEvent(event);
}

void EntryField::mouseDoubleClickEvent(QMouseEvent* event) {
    if (fModel.IsEditing()) QLineEdit::mouseDoubleClickEvent(event);
}

void EntryField::contextMenuEvent(QContextMenuEvent* event) {
    fWindow.Handle("TTavoPopupMenu::OnPopup", [&] { ShowEditPopup(*this, event->globalPos()); });
}

void EntryField::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    // A line edit that takes no typing shows no caret, though a list, a toggle or a link takes keys all the same. With
    // its value selected it shows where they go; an empty one would show nothing.
    if (!isReadOnly() || !hasFocus() || hasSelectedText()) return;
    const QRect caret = cursorRect();
    const int width = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
    QPainter(this).fillRect(caret.center().x(), caret.top(), width, caret.height(), palette().color(QPalette::Text));
}

}  // namespace tavolin
