#pragma once

#include <QPainter>
#include <QWidget>

#include "platform/drawing/qt_canvas.h"

namespace tavolin {

/// A painter on a widget, through which a canvas draws while it lives. The canvas keeps its fonts between paints.
class BorrowedPainter : public QPainter {
public:
    BorrowedPainter(QWidget& widget, QtCanvas& canvas) : QPainter(&widget), fCanvas(canvas) { canvas.SetPainter(this); }
    ~BorrowedPainter() { fCanvas.SetPainter(nullptr); }

private:
    QtCanvas& fCanvas;
};

}  // namespace tavolin
