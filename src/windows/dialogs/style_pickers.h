#pragma once

#include <optional>

#include "core/drawing/font.h"

class QWidget;

// The standard dialogs for a colour and a font. Each gives nothing when it is cancelled.

namespace tavolin {

std::optional<Color> AskColor(QWidget* parent, Color current);

/// Also asks for the font's colour. A face that this machine lacks keeps its name unless the user picks another.
std::optional<Font> AskFont(QWidget* parent, const Font& current);

}  // namespace tavolin
