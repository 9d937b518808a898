#include "platform/printing/print_document.h"

#include <algorithm>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace tavolin {
namespace {

constexpr int kPixelsPerInch = 600;

QPageLayout WithoutMargins(const QPageLayout& layout) {
    return {layout.pageSize(), layout.orientation(), QMarginsF()};
}

}  // namespace

PageGeometry GeometryOf(const QPageLayout& layout) {
    const QRect paper = layout.fullRectPixels(kPixelsPerInch);
    const QRect printable = layout.paintRectPixels(kPixelsPerInch);
    return {kPixelsPerInch, {paper.width(), paper.height()}, {printable.width(), printable.height()}};
}

PrintDocument::PrintDocument() : QtCanvas(kPixelsPerInch) {}

void PrintDocument::Clear() {
    fSheets.clear();
    fMetafiles.clear();
}

void PrintDocument::AddSheet(const QPageLayout& layout) {
    fSheets.push_back({layout});
    fState.Origin = {};
    fState.Scale = 1;
}

void PrintDocument::TurnBlankSheet(const QPageLayout& layout) {
    if (!IsEmpty() && fSheets.back().Strokes.empty()) fSheets.back().Layout = layout;
}

void PrintDocument::Add(Stroke stroke) {
    if (!IsEmpty()) fSheets.back().Strokes.emplace_back(fState, std::move(stroke));
}

void PrintDocument::AddMetafile(std::string_view bytes, const TPrintFieldValues& values) {
    if (IsEmpty()) return;
    const auto known = std::ranges::find(fMetafiles, bytes, &Metafile::Bytes);
    Metafile& metafile = known != fMetafiles.end() ? *known : fMetafiles.emplace_back(std::string(bytes));
    const PageGeometry page = GeometryOf(fSheets.back().Layout);
    fSheets.back().Strokes.emplace_back(
        State(), [&metafile, values, page](Canvas&, QPainter& painter) { metafile.Play(painter, page, values); });
}

void PrintDocument::SetFont(const Font& font) {
    QtCanvas::SetFont(font);
    fState.TextFont = font;
}

void PrintDocument::SetPen(Color color, int width) {
    fState.PenColor = color;
    fState.PenWidth = width;
}

void PrintDocument::TextOut(Point at, std::string_view text) {
    Add([at, text = std::string(text)](Canvas& canvas, QPainter&) { canvas.TextOut(at, text); });
}

void PrintDocument::TextRect(const Rect& clip, Point at, std::string_view text) {
    Add([clip, at, text = std::string(text)](Canvas& canvas, QPainter&) { canvas.TextRect(clip, at, text); });
}

void PrintDocument::DrawTextInRect(const Rect& rect, std::string_view text, TextFormat format) {
    Add([rect, format, text = std::string(text)](Canvas& canvas, QPainter&) {
        canvas.DrawTextInRect(rect, text, format);
    });
}

void PrintDocument::Line(Point from, Point to) {
    Add([from, to](Canvas& canvas, QPainter&) { canvas.Line(from, to); });
}

void PrintDocument::FillRect(const Rect& rect, Color color) {
    Add([rect, color](Canvas& canvas, QPainter&) { canvas.FillRect(rect, color); });
}

void PrintDocument::Paint(const Sheet& sheet, QtCanvas& canvas, QPainter& painter) {
    const PageGeometry page = GeometryOf(sheet.Layout);
    painter.resetTransform();
    painter.translate((page.Paper.Width - page.Printable.Width) / 2.0,
                      (page.Paper.Height - page.Printable.Height) / 2.0);
    canvas.SetPainter(&painter);

    State last;
    for (const auto& [state, stroke] : sheet.Strokes) {
        canvas.SetFont(state.TextFont);
        canvas.SetPen(state.PenColor, state.PenWidth);
        if (state.Scale != last.Scale) canvas.SetScale(last.Scale = state.Scale);
        if (state.Origin != last.Origin) canvas.SetOrigin(last.Origin = state.Origin);
        stroke(canvas, painter);
    }
}

QByteArray PrintDocument::ToPdf(const QString& title, int copies, bool collate) const {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setTitle(title);
    writer.setCreator("Tavolin");
    writer.setResolution(kPixelsPerInch);

    QtCanvas canvas(kPixelsPerInch);
    QPainter painter;
    for (std::size_t page = 0; page < fSheets.size() * copies; ++page) {
        const Sheet& sheet = fSheets[collate ? page % fSheets.size() : page / copies];
        writer.setPageLayout(WithoutMargins(sheet.Layout));
        if (!(page == 0 ? painter.begin(&writer) : writer.newPage())) return {};
        painter.setRenderHint(QPainter::LosslessImageRendering);
        Paint(sheet, canvas, painter);
    }
    return painter.isActive() && painter.end() ? pdf.data() : QByteArray();
}

}  // namespace tavolin
