#include "platform/screen_metrics.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace tavolin {

TScreenMetrics::TScreenMetrics() {
    const auto metric = [](QStyle::PixelMetric which) { return QApplication::style()->pixelMetric(which); };
    CaptionHeight = metric(QStyle::PM_TitleBarHeight);
    BorderHeight = BorderWidth = metric(QStyle::PM_DefaultFrameWidth);
    FrameHeight = FrameWidth = metric(QStyle::PM_MdiSubWindowFrameWidth);
    VScrollWidth = metric(QStyle::PM_ScrollBarExtent);
    MinTrackHeight = CaptionHeight + 2 * FrameHeight;

    constexpr int kMenuItemPadding = 8;
    MenuHeight = QFontMetrics(QApplication::font("QMenuBar")).height() + kMenuItemPadding +
                 2 * (metric(QStyle::PM_MenuBarVMargin) + metric(QStyle::PM_MenuBarPanelWidth));

    const QScreen* const screen = QApplication::primaryScreen();
    const QSize available = screen->availableSize();
    const QSize workArea = available.isEmpty() ? screen->size() : available.boundedTo(screen->size());
    WorkAreaHeight = workArea.height();
    WorkAreaWidth = workArea.width();
}

void PlaceWindow(QWidget& window, QPoint place) {
    // A window that is resized as it appears gets its contents at the place, and its title bar off the screen.
    window.adjustSize();
    window.move(QApplication::primaryScreen()->availableGeometry().topLeft() + place);
}

}  // namespace tavolin
