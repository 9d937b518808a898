#include "windows/form/form_sheet.h"

#include <algorithm>

#include <QBitmap>
#include <QPaintEvent>
#include <QPainter>

#include "forms/form.h"
#include "forms/lines/line_painter.h"
#include "platform/drawing/qt_colors.h"
#include "platform/drawing/qt_fonts.h"
#include "windows/fields/entry_field.h"
#include "windows/form/borrowed_painter.h"
#include "windows/form/screen_window.h"
#include "windows/window_set.h"

namespace tavolin {
namespace {

/// Free space to the right of the form and below it.
constexpr int kSlack = 15;
/// How far a marker reaches out from its field.
constexpr QMargins kMarkerReach(2, 0, 2, 1);

QBrush PatternBrush(const QColor& colour) {
    const QBitmap pattern = QBitmap::fromData({8, 8}, TTavoFont::kPatternRows.data(), QImage::Format_Mono);
    return {colour, pattern};
}

void DrawFieldMarker(QPainter& painter, const QRect& field, FieldMarker marker, const QBrush& brush) {
    if (marker == FieldMarker::None) return;
    const QRect frame = field + kMarkerReach;
    painter.fillRect(frame.left() + 1, frame.bottom(), frame.width() - 2, 1, brush);
    if (marker != FieldMarker::Bracket) return;
    for (const int x : {frame.left(), frame.right()}) painter.fillRect(x, field.top(), 1, field.height(), brush);
}

}  // namespace

FormSheet::FormSheet(ScreenWindow& window)
    : fWindow(window), fCanvas(ScreenPixelsPerInch()), fBackground(window.Form().GetBackgroundColor()) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (const auto& field : window.Form().Fields()) fFields.push_back(new EntryField(window, *field, *this));
}

void FormSheet::MeasureProgramFont() {
    fCanvas.SetPixelsPerInch(ScreenPixelsPerInch());
    fWindow.Windows().ProgramFont().ITavoFont(&fCanvas);
}

void FormSheet::CalculateLayout() {
    TLineList& lines = fWindow.Form().Lines();
    fCanvas.SetPixelsPerInch(ScreenPixelsPerInch());
    lines.Calculate(fWindow.Form().ScreenFonts(), fCanvas);
    for (EntryField* field : fFields) {
        const Rect place = field->Model().GetPixelRect().Moved(kInset.X, kInset.Y);
        field->setGeometry(place.Left, place.Top, place.Width(), place.Height());
    }
    setMinimumSize(kInset.X + lines.Extent().Width + kSlack, kInset.Y + lines.ContentHeight() + kSlack);
    update();
}

void FormSheet::RefreshFields() {
    for (EntryField* field : fFields) field->Refresh();
    if (const Color background = fWindow.Form().GetBackgroundColor(); background != fBackground) {
        fBackground = background;
        update();
    }
}

void FormSheet::MarkActiveField(const EntryField* field) {
    update(ActiveMark());
    fActiveField = field;
    update(ActiveMark());
}

void FormSheet::RepaintMarker(const EntryField& field) {
    update(field.geometry() + kMarkerReach);
}

QRect FormSheet::ActiveMark() const {
    if (!fActiveField) return {};
    const int width = std::min(fWindow.Form().Lines().FirstColumnWidth() / 2 + 1, kInset.X);
    return {0, fActiveField->y(), width, fActiveField->height() + 1};
}

void FormSheet::paintEvent(QPaintEvent* event) {
    fWindow.Handle("TTavoScreenForm::FormPaint", [&] { Paint(event->region()); });
}

void FormSheet::Paint(const QRegion& region) {
    const QRect bounds = region.boundingRect();
    BorrowedPainter painter(*this, fCanvas);
    painter.fillRect(bounds, ToQColor(fBackground));

    if (fWindow.Windows().ProgramFont().HasPatternBrush()) {
        const QBrush dotted = PatternBrush(palette().color(QPalette::WindowText));
        for (const EntryField* field : fFields) {
            if (region.intersects(field->geometry() + kMarkerReach)) {
                DrawFieldMarker(painter, field->geometry(), field->Model().Look().Marker, dotted);
            }
        }
    }
    painter.fillRect(ActiveMark(), Qt::red);

    fCanvas.SetOrigin({-kInset.X, -kInset.Y});
    const Rect clip{bounds.left(), bounds.top(), bounds.right() + 1, bounds.bottom() + 1};
    const std::optional<Pen>& outline = fWindow.Windows().ProgramFont().OutlinePen();
    PaintAll(fWindow.Form().Lines(), fWindow.Form().ScreenFonts(), fCanvas, clip.Moved(-kInset.X, -kInset.Y),
             outline ? &*outline : nullptr);
}

}  // namespace tavolin
