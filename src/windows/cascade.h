#pragma once

#include <optional>

#include "core/drawing/geometry.h"

class QWidget;

namespace tavolin {

/// Places windows one step below and to the right of one another, and starts over after eleven.
class Cascade {
public:
    /// Moves a window to `position` on the screen, or else to the next step, and makes it fit the work area.
    void Place(QWidget& window, std::optional<Point> position = {});

private:
    int fLeftStep = 0;
    int fTopStep = 0;
};

}  // namespace tavolin
