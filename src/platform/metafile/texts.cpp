#include "platform/metafile/texts.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include <QFontMetricsF>
#include <QPainter>

#include "platform/drawing/qt_colors.h"

namespace tavolin::metafile {
namespace {

constexpr unsigned kFromPosition = 0x01, kRight = 0x02, kCenter = 0x06, kBottom = 0x08, kBaseline = 0x18;

/// Every face is measured and drawn at this size and scaled by the painter, which allows any size.
constexpr int kDesignSize = 100;
constexpr double kDefaultSizeInInches = 10.0 / 72;
/// The mean letter width in ems of a proportional face, as a metafile's font width means it.
constexpr double kMeanLetterWidth = 0.44;

QFont DesignFont(QFont face) {
    face.setPixelSize(kDesignSize);
    face.setHintingPreference(QFont::PreferNoHinting);
    return face;
}

/// Writes lines one below the other, from a point and in the context's font and alignment.
class TextWriter {
public:
    /// The bytes of print fields hold the program's own texts, whatever the font's character set.
    TextWriter(const Surface& surface, QPointF start, const QColor& color, bool fieldText = false)
        : fPainter(surface.Painter),
          fContext(surface.Context),
          fCharacterSet(fieldText ? kWesternCharacters : fContext.TextFont.CharacterSet),
          fFont(DesignFont(fContext.TextFont.Face)),
          fMetrics(fFont),
          fScale(FontScale(surface.PixelsPerInch)) {
        const QSizeF mapScale = fContext.Map.Scale();
        const bool mirrored = (mapScale.width() < 0) != (mapScale.height() < 0);
        fPainter.save();
        fPainter.translate(fContext.Map.ToDevice(fContext.TextAlignment & kFromPosition ? fContext.Position : start));
        fPainter.rotate(fContext.TextFont.Escapement / (mirrored ? 10.0 : -10.0));
        fPainter.scale(fScale.width(), fScale.height());
        fPainter.setFont(fFont);
        fPainter.setPen(color);
    }
    ~TextWriter() { fPainter.restore(); }
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    /// `advances` gives each byte's width in logical units; a character is as wide as its bytes together. Without
    /// them the font's own widths hold.
    void WriteLine(std::string_view line, const std::vector<int>& advances = {}) {
        const DecodedText decoded = DecodeText(line, fContext.TextFont.Characters, fCharacterSet);
        const double designUnits = std::abs(fContext.Map.Scale().width()) / fScale.width();
        std::vector<double> edges = {0};
        const auto spaced = [&](std::size_t i) {
            const auto first = advances.begin() + static_cast<std::ptrdiff_t>(decoded.Starts[i]);
            return std::accumulate(first, advances.begin() + static_cast<std::ptrdiff_t>(decoded.Starts[i + 1]), 0);
        };
        for (std::size_t i = 0; i < decoded.Count(); ++i) {
            const double advance = advances.empty() ? AdvanceOf(decoded.Character(i)) : spaced(i) * designUnits;
            edges.push_back(edges.back() + advance + fContext.CharacterExtra * designUnits);
        }

        const QPointF corner = AlignedCorner(edges.back());
        if (fContext.OpaqueBackground) {
            fPainter.fillRect(QRectF(corner, QSizeF(edges.back(), fMetrics.height())), fContext.BackColor);
        }
        DrawPieces(decoded, edges, corner + QPointF(0, fMetrics.ascent()));
        fPainter.translate(0, fMetrics.height());
        if (fContext.TextAlignment & kFromPosition) {
            fContext.Position.rx() += (2 * corner.x() + edges.back()) / designUnits;
        }
    }

private:
    QSizeF FontScale(int pixelsPerInch) const {
        const LogicalFont& font = fContext.TextFont;
        const QSizeF mapScale = fContext.Map.Scale();
        const double height = std::abs(font.Height * mapScale.height());
        const double y = font.Height == 0  ? pixelsPerInch * kDefaultSizeInInches / kDesignSize
                         : font.Height < 0 ? height / kDesignSize
                                           : height / fMetrics.height();
        if (font.Width == 0) return {y, y};
        const bool fixedPitch = fMetrics.horizontalAdvance('i') == fMetrics.horizontalAdvance('W');
        const double meanWidth = fixedPitch ? fMetrics.horizontalAdvance('x') : kMeanLetterWidth * kDesignSize;
        return {std::abs(font.Width * mapScale.width()) / meanWidth, y};
    }

    QPointF AlignedCorner(double width) const {
        const unsigned across = fContext.TextAlignment & kCenter;
        const unsigned down = fContext.TextAlignment & kBaseline;
        return {across == kCenter  ? -width / 2
                : across == kRight ? -width
                                   : 0,
                down == kBaseline ? -fMetrics.ascent()
                : down == kBottom ? -fMetrics.height()
                                  : 0};
    }

    /// A sign beyond the first plane of Unicode takes two places of a text.
    double AdvanceOf(QStringView character) const {
        return character.size() == 1 ? fMetrics.horizontalAdvance(character.front())
                                     : fMetrics.horizontalAdvance(character.toString());
    }

    /// Characters stay together for as long as they fall where they should, so that words can be found in a PDF.
    void DrawPieces(const DecodedText& decoded, const std::vector<double>& edges, QPointF baseline) {
        constexpr double kTolerance = 0.04 * kDesignSize;
        std::size_t first = 0;
        double reached = 0;
        for (std::size_t next = 1; next <= decoded.Count(); ++next) {
            reached += AdvanceOf(decoded.Character(next - 1));
            if (next < decoded.Count() && std::abs(reached - edges[next]) <= kTolerance) continue;
            const qsizetype place = decoded.Places[first];
            fPainter.drawText(baseline + QPointF(edges[first], 0),
                              decoded.Text.sliced(place, decoded.Places[next] - place));
            first = next;
            reached = edges[next];
        }
    }

    QPainter& fPainter;
    DeviceContext& fContext;
    std::uint8_t fCharacterSet;
    QFont fFont;
    QFontMetricsF fMetrics;
    QSizeF fScale;
};

void PlayTextOut(Parameters& parameters, const Surface& surface, const TPrintFieldValues& values) {
    const std::string_view text = parameters.Text(parameters.Word());
    const PrintFieldText shown =
        text.starts_with('@') ? ExpandPrintFields(text, values) : PrintFieldText{.Lines = {std::string(text)}};
    const QColor color = shown.Grayed ? ToQColor(kGray) : surface.Context.TextColor;
    TextWriter writer(surface, parameters.PointYX(), color, text.starts_with('@'));
    for (const std::string& line : shown.Lines) writer.WriteLine(line);
}

void PlayExtTextOut(Parameters& parameters, const Surface& surface) {
    const QPointF start = parameters.PointYX();
    const std::size_t length = parameters.Word();
    const unsigned options = parameters.Word();
    QRectF box;
    if (options & (kFillRect | kClipToRect)) {
        const QPointF topLeft = parameters.PointXY();
        box = surface.Context.Map.ToDevice(QRectF(topLeft, QPointF(parameters.PointXY())));
    }
    const std::string_view text = parameters.Text(length);
    std::vector<int> advances(parameters.Rest().size() >= 2 * length ? length : 0);
    std::ranges::generate(advances, [&] { return parameters.Short(); });

    surface.Painter.save();
    if (options & kFillRect) surface.Painter.fillRect(box, surface.Context.BackColor);
    if (options & kClipToRect) surface.Painter.setClipRect(box, Qt::IntersectClip);
    TextWriter(surface, start, surface.Context.TextColor).WriteLine(text, advances);
    surface.Painter.restore();
}

}  // namespace

bool PlayText(Function kind, Parameters& parameters, const Surface& surface, const TPrintFieldValues& values) {
    switch (kind) {
        case Function::TextOut: PlayTextOut(parameters, surface, values); return true;
        case Function::ExtTextOut: PlayExtTextOut(parameters, surface); return true;
        default: return false;
    }
}

}  // namespace tavolin::metafile
