#pragma once

class QKeyEvent;

namespace tavolin {

class ScreenWindow;

/// Carries out a key that belongs to the active window rather than to its field, and tells whether it was one.
bool HandleWindowKey(ScreenWindow& window, const QKeyEvent& key);

}  // namespace tavolin
