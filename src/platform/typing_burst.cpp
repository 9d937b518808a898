#include "platform/typing_burst.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "core/messages.h"

namespace tavolin {
namespace {

using BurstClock = std::chrono::steady_clock;

bool IsModifierKey(int key) {
    switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Meta:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Hyper_L:
        case Qt::Key_Hyper_R:
        case Qt::Key_Mode_switch:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_ScrollLock: return true;
        default: return false;
    }
}

bool HasCommandModifier(const QKeyEvent& key) {
    return key.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
}

bool MovesBetweenFields(const QKeyEvent& key) {
    if (HasCommandModifier(key)) return false;
    switch (key.key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: return true;
        default: return false;
    }
}

/// The one burst whose keys are being dropped.
TypingBurst* gRunning = nullptr;

}  // namespace

/// Lives while the keys of a burst are being dropped.
class TypingBurst final : public QObject {
public:
    TypingBurst() : QObject(QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
        gRunning = this;
    }
    ~TypingBurst() override {
        if (gRunning == this) gRunning = nullptr;
    }

    static TypingBurst& Start(std::uint64_t typedAt, QWidget& opener) {
        if (!gRunning) new TypingBurst;
        gRunning->fWindows = {&opener, nullptr};
        gRunning->fOpening = true;
        gRunning->Continue(typedAt);
        return *gRunning;
    }

    void Opened(QWidget* form) {
        if (!fOpening) return;
        fOpening = false;
        fWindows[1] = form;
        // Drawing the form may have kept the program from the keys, whose pause then counts from when it shows.
        fLastKey = BurstClock::now();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            // Whether a key is a shortcut is asked before it comes as a key, or instead.
            case QEvent::ShortcutOverride: {
                const auto& key = static_cast<const QKeyEvent&>(*event);
                if (IsModifierKey(key.key()) || !IsForFormWindow(watched) || !GoesOn(key.timestamp())) return false;
                if (!IsDropped(key)) return false;
                // The key comes next, to be dropped, rather than being taken for a shortcut.
                event->accept();
                return true;
            }
            case QEvent::KeyPress: {
                const auto& key = static_cast<const QKeyEvent&>(*event);
                if (IsModifierKey(key.key()) || !IsForFormWindow(watched) || !GoesOn(key.timestamp())) return false;
                return IsDropped(key) && Drop();
            }
            case QEvent::InputMethod:
                return !static_cast<const QInputMethodEvent&>(*event).commitString().isEmpty() &&
                       IsForFormWindow(watched) && GoesOn(0) && Drop();
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick: End(); return false;
            default: return false;
        }
    }

private:
    /// The window system hands a key to the window before its widget.
    bool IsForFormWindow(const QObject* watched) const {
        if (fOpening) return true;
        const auto* const widget = qobject_cast<const QWidget*>(watched);
        return std::ranges::any_of(fWindows, [&](const QPointer<QWidget>& window) {
            return window && (watched == window->windowHandle() || (widget && widget->window() == window));
        });
    }

    static bool IsDropped(const QKeyEvent& key) { return TypesIntoField(key) || MovesBetweenFields(key); }

    static bool Drop() {
        Beep();
        return true;
    }

    /// Whether the key that has come is one of the burst, which it then continues; else the burst is over.
    /// `typedAt` is when the window system took the key, in milliseconds, or 0 when that is not known.
    bool GoesOn(std::uint64_t typedAt) {
        // The program may see a key long after it was typed, when drawing the form just opened kept it busy.
        const bool stamped = typedAt != 0 && fLastTypedAt != 0 && typedAt >= fLastTypedAt;
        const auto pause = stamped ? std::chrono::milliseconds(typedAt - fLastTypedAt) : BurstClock::now() - fLastKey;
        if (pause >= kTypingPause) {
            End();
            return false;
        }
        Continue(typedAt);
        return true;
    }

    void Continue(std::uint64_t typedAt) {
        fLastKey = BurstClock::now();
        fLastTypedAt = typedAt;
    }

    void End() {
        // A key after the pause may open another link before this one is gone.
        gRunning = nullptr;
        QCoreApplication::instance()->removeEventFilter(this);
        deleteLater();
    }

    BurstClock::time_point fLastKey;
    std::uint64_t fLastTypedAt = 0;
    /// The window of the link, which hands the keys typed before the form shows on to it, and the form's window.
    std::array<QPointer<QWidget>, 2> fWindows;
    /// While the link opens, the keys for every window are its own.
    bool fOpening = false;
};

bool TypesIntoField(const QKeyEvent& key) {
    if (HasCommandModifier(key)) return false;
    if (key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete) return true;
    const QString text = key.text();
    return !text.isEmpty() &&
           std::ranges::none_of(text, [](QChar character) { return character.category() == QChar::Other_Control; });
}

LinkTyping::LinkTyping(std::uint64_t typedAt, QWidget& opener) : fBurst(&TypingBurst::Start(typedAt, opener)) {}

void LinkTyping::Opened(QWidget* form) {
    if (fBurst) fBurst->Opened(form);
}

}  // namespace tavolin
