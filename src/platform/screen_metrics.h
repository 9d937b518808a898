#pragma once

class QPoint;
class QWidget;

namespace tavolin {

/// The sizes of the desktop and of a window's furniture, in logical pixels, as they are when it is constructed.
struct TScreenMetrics {
    TScreenMetrics();

    int CaptionHeight;
    int BorderHeight;
    int BorderWidth;
    int FrameHeight;
    int FrameWidth;
    int VScrollWidth;
    int MenuHeight;
    int WorkAreaHeight;
    int WorkAreaWidth;
    int MinTrackHeight;  ///< The least height of a window with its caption and frame.
};

/// Gives a window that is about to be shown the size of its contents, and puts the corner of its frame at a place in
/// the work area.
void PlaceWindow(QWidget& window, QPoint place);

}  // namespace tavolin
