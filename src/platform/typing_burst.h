#pragma once

#include <chrono>

class QKeyEvent;

namespace tavolin {

/// A user who types on without looking up leaves shorter pauses than this between the keys.
inline constexpr std::chrono::milliseconds kTypingPause{1000};

/// Whether the key would type into a field: a character, Backspace or Delete, without Ctrl or Alt.
bool TypesIntoField(const QKeyEvent& key);

/// Drops, each with a beep, the keys that would type or move between fields, for as long as each comes less than
/// `kTypingPause` after the key before it, the first counting from now. The first key after a longer pause, or a
/// click, ends the dropping. Commands, Escape and the function keys act all the while.
void DropTypingBurst();

}  // namespace tavolin
