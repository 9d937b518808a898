#pragma once

#include <chrono>
#include <cstdint>

class QKeyEvent;
class QWidget;

namespace tavolin {

/// A user who types on without looking up leaves shorter pauses than this between the keys.
inline constexpr std::chrono::milliseconds kTypingPause{1000};

/// Whether the key would type into a field: a character, Backspace or Delete, without Ctrl or Alt.
bool TypesIntoField(const QKeyEvent& key);

/// Drops, each with a beep, the keys that would type or move between fields, for as long as each is typed less than
/// `kTypingPause` after the key before it, the first counting from `typedAt`, the window system's time in milliseconds
/// of the key that started it, or from now when that is 0. The first key after a longer pause, or a click, ends the
/// dropping. Commands, Escape and the function keys act all the while. Only the keys for the window of the link,
/// `opener`, and for the window that it opened are dropped.
void DropTypingBurst(std::uint64_t typedAt, QWidget& opener, QWidget* opened);

}  // namespace tavolin
