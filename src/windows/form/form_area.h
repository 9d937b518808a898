#pragma once

#include <QScrollArea>

#include "core/drawing/geometry.h"
#include "windows/form/form_sheet.h"

namespace tavolin {

/// The part of a window that scrolls. The focus follows the view, and the view the focus.
class FormArea final : public QScrollArea {
public:
    explicit FormArea(ScreenWindow& window);

    FormSheet& Sheet() const { return *fSheet; }
    void CalculateLayout();

    /// Brings a field into view. With `force` it comes near the top even if it is in view already.
    void ScrollToField(const EntryField& field, bool force);
    /// A negative count goes up.
    void ScrollPages(int count);
    void ScrollToStart();
    void ScrollToEnd();

    /// Room for the whole form and for the scroll bars.
    QSize sizeHint() const override;

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    /// In the layout's coordinates, like every position here.
    Rect View() const;
    Rect ViewAt(int horizontal, int vertical) const;
    void SetViewOrigin(Point origin);
    void ScrollTo(Rect view, bool upward);
    void WatchScrollBar(QScrollBar& bar);
    void FocusFieldInView(bool upward);

    ScreenWindow& fWindow;
    FormSheet* fSheet;
    /// The part of a notch that a touchpad has turned.
    int fWheelRest = 0;
    int fDragStart = 0;
};

}  // namespace tavolin
