#include "windows/cascade.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/screen_metrics.h"

namespace tavolin {
namespace {

constexpr int kSteps = 11;
/// A window that does not fit below this many captions takes the next step instead.
constexpr int kLowStep = 10;

int Advance(int& step) {
    return step = step % kSteps + 1;
}

/// Where a window starts that would like to start at `start`.
int KeptInside(int start, int length, int available) {
    return std::max(0, std::min(start, available - length));
}

}  // namespace

void Cascade::Place(QWidget& window, std::optional<Point> position) {
    if (window.isMaximized() || window.isMinimized()) return;
    const TScreenMetrics metrics;
    const QScreen* const screen = position ? QGuiApplication::screenAt({position->X, position->Y}) : nullptr;
    const QRect workArea = (screen ? screen : window.screen())->availableGeometry();
    const QSize frame(2 * metrics.FrameWidth, metrics.MinTrackHeight);
    const QSize size = window.size() + frame;

    QPoint place;
    if (position) {
        place = QPoint(position->X, position->Y) - workArea.topLeft();
        place.setY(KeptInside(place.y(), size.height(), workArea.height()));
    } else {
        const auto nextTop = [&] { return metrics.CaptionHeight * (Advance(fTopStep) + 1) + metrics.FrameHeight; };
        place = {metrics.CaptionHeight * Advance(fLeftStep) + metrics.FrameWidth, nextTop()};
        if (place.y() > kLowStep * metrics.CaptionHeight && place.y() + size.height() > workArea.height()) {
            place.setY(nextTop());
        }
    }
    place.setX(KeptInside(place.x(), size.width(), workArea.width()));

    window.resize(size.boundedTo(workArea.size() - QSize(place.x(), place.y())) - frame);
    window.move(workArea.topLeft() + place);
}

}  // namespace tavolin
