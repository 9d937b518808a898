#pragma once

#include <optional>

#include <QColor>

#include "core/drawing/color.h"

namespace tavolin {

/// The colour that the desktop's theme has for a purpose; nothing for a number that it has none for.
std::optional<Color> GetSystemColor(SystemColor color);

/// Looks a system colour up; an unknown one is black.
QColor ToQColor(Color color);
Color FromQColor(const QColor& color);

}  // namespace tavolin
