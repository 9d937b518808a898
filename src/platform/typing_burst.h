#pragma once

#include <chrono>
#include <cstdint>

#include <QPointer>

class QKeyEvent;
class QWidget;

namespace tavolin {

class TypingBurst;

/// A user who types on without looking up leaves shorter pauses than this between the keys.
inline constexpr std::chrono::milliseconds kTypingPause{1000};

/// Whether the key would type into a field: a character, Backspace or Delete, without Ctrl or Alt.
bool TypesIntoField(const QKeyEvent& key);

/// Drops, each with a beep, the keys that would type or move between fields, for as long as each is typed less than
/// `kTypingPause` after the key before it, the first counting from `typedAt`, the window system's time in milliseconds
/// of the key that opened a link, or from now when that is 0. The first key after a longer pause, or a click, ends the
/// dropping. Commands, Escape and the function keys act all the while. The dropping goes on after the opening.
///
/// Only the keys for the window of the link and for what its opening brings up are dropped: while it opens, those for
/// every window, as the question to save first, which the user has not seen either; once its form is named or the
/// opening is over, those for the link's window and its form. A window that comes up later, as the box of a command,
/// was seen before it is typed into.
class LinkTyping {
public:
    LinkTyping(std::uint64_t typedAt, QWidget& opener);
    ~LinkTyping() { Opened(nullptr); }
    LinkTyping(const LinkTyping&) = delete;
    LinkTyping& operator=(const LinkTyping&) = delete;

    /// The form that the link opens, just before it shows.
    void Opened(QWidget* form);

private:
    QPointer<TypingBurst> fBurst;
};

}  // namespace tavolin
