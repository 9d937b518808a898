#include "windows/form/status_line.h"

#include <algorithm>

#include <qdrawutil.h>

#include "core/text.h"
#include "forms/form.h"
#include "forms/lines/line_painter.h"
#include "platform/drawing/qt_colors.h"
#include "platform/drawing/qt_fonts.h"
#include "platform/qt_text.h"
#include "platform/screen_metrics.h"
#include "windows/form/borrowed_painter.h"
#include "windows/form/screen_window.h"

namespace tavolin {
namespace {

constexpr int kPadding = 12;
constexpr int kIndent = 19;
constexpr QMargins kBevelGap(4, 4, 4, 4);

}  // namespace

class StatusLine::Strip final : public QWidget {
public:
    Strip(StatusLine& line, ScreenWindow& window) : QWidget(&window), fLine(line), fWindow(window) {
        setObjectName("BundLinie");
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    QSize sizeHint() const override { return {fLine.fForm->Lines().Extent().Width + kIndent, fLine.fHeight}; }

protected:
    void showEvent(QShowEvent*) override {
        fWindow.Handle("TTavoScreenForm::FormShow", [this] { fLine.Refresh(); });
    }
    void paintEvent(QPaintEvent*) override {
        fWindow.Handle("TTavoScreenForm::FormPaint", [this] { fLine.Paint(*this); });
    }

private:
    StatusLine& fLine;
    ScreenWindow& fWindow;
};

StatusLine::StatusLine(std::unique_ptr<TTavoForm> form) : fForm(std::move(form)), fCanvas(ScreenPixelsPerInch()) {
    CalculateLayout();
}

StatusLine::~StatusLine() = default;

QWidget* StatusLine::CreateStrip(ScreenWindow& window) {
    std::erase(fStrips, nullptr);
    QWidget* const strip = fStrips.emplace_back(new Strip(*this, window));
    strip->setFixedHeight(fHeight);
    ShowValues(*strip);
    return strip;
}

void StatusLine::CalculateLayout() {
    TLineList& lines = fForm->Lines();
    fCanvas.SetPixelsPerInch(ScreenPixelsPerInch());
    lines.Calculate(fForm->ScreenFonts(), fCanvas);
    fHeight = std::max(lines.ContentHeight() + kPadding, TScreenMetrics().MinTrackHeight);
    lines.CentreVertically(fHeight, kIndent);

    std::erase(fStrips, nullptr);
    for (QWidget* strip : fStrips) {
        strip->setFixedHeight(fHeight);
        strip->update();
    }
}

void StatusLine::Refresh() {
    std::erase(fStrips, nullptr);
    if (std::ranges::none_of(fStrips, [](const QWidget* strip) { return strip->isVisible(); })) return;

    bool changed = false;
    for (const auto& field : fForm->Fields()) {
        if (field->Refresh()) changed = true;
    }
    if (!changed) return;
    for (QWidget* strip : fStrips) ShowValues(*strip);
}

void StatusLine::ShowValues(QWidget& strip) const {
    QStringList values;
    for (const auto& field : fForm->Fields()) values.append(ToQString(Trim(field->Text())));
    strip.setAccessibleDescription(values.join("; "));
    strip.update();
}

void StatusLine::Paint(QWidget& strip) {
    BorrowedPainter painter(strip, fCanvas);
    const QRect inner = strip.rect() - kBevelGap;
    painter.fillRect(strip.rect(), ToQColor(fForm->GetBackgroundColor()));
    qDrawShadePanel(&painter, strip.rect(), strip.palette(), false);
    qDrawShadePanel(&painter, inner, strip.palette(), true);

    painter.setClipRect(inner);
    PaintAll(fForm->Lines(), fForm->ScreenFonts(), fCanvas, {0, 0, inner.right(), strip.height()});
    for (const auto& field : fForm->Fields()) PaintField(*field, inner.right());
}

void StatusLine::PaintField(const TTavoField& field, int rightEdge) {
    Rect place = field.GetPixelRect();
    if (place.Left >= rightEdge) return;
    place.Right = std::min(place.Right, rightEdge);

    const std::string_view text = Trim(field.Text());
    fCanvas.SetFont(field.Look().TextFont);
    fCanvas.TextRect(place, {field.IsNumeric() ? place.Right - fCanvas.TextWidth(text) : place.Left, place.Top}, text);
}

}  // namespace tavolin
