#include "windows/form/form_area.h"

#include <algorithm>

#include <QApplication>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include "forms/fields/field_scrolling.h"
#include "forms/form.h"
#include "platform/guarded_slot.h"
#include "windows/fields/entry_field.h"
#include "windows/form/navigation.h"
#include "windows/form/screen_window.h"
#include "windows/window_set.h"

namespace tavolin {
namespace {

constexpr std::string_view kScrollHandler = "TTavoScreenForm::WndProc";
/// What stays in view above a field that is scrolled to, in heights of that field.
constexpr int kRowsAbove = 3;
constexpr int kLeastRowCount = 3;

int RowHeight(const TLineList& lines) {
    return lines.Extent().Height / std::max(kLeastRowCount, lines.RowCount());
}

}  // namespace

FormArea::FormArea(ScreenWindow& window) : QScrollArea(&window), fWindow(window), fSheet(new FormSheet(window)) {
    setFrameShape(NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setWidget(fSheet);
    WatchScrollBar(*horizontalScrollBar());
    WatchScrollBar(*verticalScrollBar());
}

void FormArea::CalculateLayout() {
    fSheet->CalculateLayout();
    const TLineList& lines = fWindow.Form().Lines();
    horizontalScrollBar()->setSingleStep(lines.Extent().Width / std::max(1, lines.ColumnCount()));
    verticalScrollBar()->setSingleStep(RowHeight(lines));
}

QSize FormArea::sizeHint() const {
    const int bar = verticalScrollBar()->sizeHint().width();
    return fSheet->minimumSize() + QSize(bar, bar);
}

Rect FormArea::View() const {
    return ViewAt(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

Rect FormArea::ViewAt(int horizontal, int vertical) const {
    const Rect visible{0, 0, viewport()->width(), viewport()->height()};
    return visible.Moved(std::clamp(horizontal, 0, horizontalScrollBar()->maximum()) - FormSheet::kInset.X,
                         std::clamp(vertical, 0, verticalScrollBar()->maximum()) - FormSheet::kInset.Y);
}

void FormArea::SetViewOrigin(Point origin) {
    horizontalScrollBar()->setValue(origin.X + FormSheet::kInset.X);
    verticalScrollBar()->setValue(origin.Y + FormSheet::kInset.Y);
}

void FormArea::ScrollToField(const EntryField& field, bool force) {
    const Rect place = field.Model().GetPixelRect();
    const Rect view = View();
    Point origin{view.Left, view.Top};

    if (force || place.Top < view.Top) {
        origin.Y = place.Top - kRowsAbove * place.Height();
    } else if (place.Bottom > view.Bottom) {
        origin.Y = place.Bottom - kRowsAbove * place.Height();
    }

    const int left = place.Left - field.Model().CellWidth();
    const int right = place.Right + field.Model().CellWidth();
    if (left < view.Left || right - left > view.Width()) {
        origin.X = left;
    } else if (right > view.Right) {
        origin.X = right - view.Width();
    }
    SetViewOrigin(origin);
}

void FormArea::ScrollPages(int count) {
    const int top = verticalScrollBar()->value() + count * viewport()->height();
    ScrollTo(ViewAt(horizontalScrollBar()->value(), top), count < 0);
}

void FormArea::ScrollToStart() {
    ScrollTo(ViewAt(0, 0), true);
}

void FormArea::ScrollToEnd() {
    ScrollTo(ViewAt(horizontalScrollBar()->maximum(), verticalScrollBar()->maximum()), false);
}

void FormArea::ScrollTo(Rect view, bool upward) {
    if (EntryField* const field = FindViewField(fSheet->Fields(), fWindow.FieldToResume(), view, upward)) {
        if (!fWindow.Windows().Focus().Enter(*field)) return;
        view = ScrolledToField(field->Model(), view).Moved(-1, -1);
    }
    SetViewOrigin({view.Left, view.Top});
}

void FormArea::wheelEvent(QWheelEvent* event) {
    fWheelRest += event->angleDelta().y();
    const int notches = fWheelRest / QWheelEvent::DefaultDeltasPerStep;
    fWheelRest %= QWheelEvent::DefaultDeltasPerStep;
    if (notches == 0) return;
    fWindow.Handle("TTavoScreenForm::MouseWheelHandler", [&] {
        const int top = verticalScrollBar()->value() - notches * RowHeight(fWindow.Form().Lines());
        ScrollTo(ViewAt(horizontalScrollBar()->value(), top), notches > 0);
    });
}

void FormArea::WatchScrollBar(QScrollBar& bar) {
    const auto settle = [this](bool upward) {
        // The bar has yet to move the view, and must be done with the mouse before a commit may open a box.
        QTimer::singleShot(0, this, [=, this] { fWindow.Handle(kScrollHandler, [&] { FocusFieldInView(upward); }); });
    };
    ConnectGuarded(&bar, &QScrollBar::sliderPressed, this, kScrollHandler, [this, &bar] { fDragStart = bar.value(); });
    ConnectGuarded(&bar, &QScrollBar::sliderReleased, this, kScrollHandler,
                   [this, &bar, settle] { settle(bar.value() < fDragStart); });
    ConnectGuarded(&bar, &QScrollBar::actionTriggered, this, kScrollHandler, [&bar, settle] {
        if (!bar.isSliderDown()) settle(bar.sliderPosition() < bar.value());
    });
}

void FormArea::FocusFieldInView(bool upward) {
    const QWidget* const modal = QApplication::activeModalWidget();
    if (modal && modal != &fWindow) return;
    if (EntryField* const field = FindViewField(fSheet->Fields(), fWindow.FieldToResume(), View(), upward)) {
        fWindow.Windows().Focus().Enter(*field);
    }
}

}  // namespace tavolin
