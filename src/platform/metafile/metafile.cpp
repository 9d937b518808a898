#include "platform/metafile/metafile.h"

#include <QPainter>

#include "platform/drawing/qt_fonts.h"
#include "platform/metafile/objects.h"
#include "platform/metafile/shapes.h"
#include "platform/metafile/texts.h"

namespace tavolin {
namespace metafile {
namespace {

/// Plays the records that change the device context.
class ContextPlayer {
public:
    ContextPlayer(const Surface& surface, QSize page) : fSurface(surface), fPage(QPoint(), page) { SetClip(fPage); }

    bool Play(Function kind, Parameters& parameters) {
        return fContext.Map.Play(kind, parameters) || fObjects.Play(kind, parameters) ||
               PlaySetting(kind, parameters) || PlayRegion(kind, parameters);
    }

private:
    bool PlaySetting(Function kind, Parameters& parameters) {
        constexpr unsigned kOpaque = 2, kWinding = 2, kNoOperation = 11;
        switch (kind) {
            case Function::SetTextColor: fContext.TextColor = parameters.Rgb(); return true;
            case Function::SetBkColor: fContext.BackColor = parameters.Rgb(); return true;
            case Function::SetBkMode: fContext.OpaqueBackground = parameters.Word() == kOpaque; return true;
            case Function::SetRop2: fContext.DrawsNothing = parameters.Word() == kNoOperation; return true;
            case Function::SetTextAlign: fContext.TextAlignment = parameters.Word(); return true;
            case Function::SetTextCharExtra: fContext.CharacterExtra = parameters.Short(); return true;
            case Function::SetPolyFillMode:
                fContext.FillRule = parameters.Word() == kWinding ? Qt::WindingFill : Qt::OddEvenFill;
                return true;
            case Function::SelectObject: Select(parameters.Word()); return true;
            case Function::SaveDC: fSaved.push_back(fContext); return true;
            case Function::RestoreDC: Restore(parameters.Short()); return true;
            default: return false;
        }
    }

    bool PlayRegion(Function kind, Parameters& parameters) {
        const auto rect = [&] { return fContext.Map.ToDevice(parameters.RectReversed()).toRect(); };
        switch (kind) {
            case Function::IntersectClipRect: SetClip(fContext.Clip & rect()); return true;
            case Function::ExcludeClipRect: SetClip(fContext.Clip - rect()); return true;
            case Function::SelectClipRegion: SelectClip(fObjects.Find<LogicalRegion>(parameters.Word())); return true;
            case Function::OffsetClipRegion: OffsetClip(parameters.PointYX()); return true;
            case Function::PaintRegion:
                Fill(fObjects.Find<LogicalRegion>(parameters.Word()), &fContext.Brush);
                return true;
            case Function::FillRegion: {
                const auto* const region = fObjects.Find<LogicalRegion>(parameters.Word());
                Fill(region, fObjects.Find<QBrush>(parameters.Word()));
                return true;
            }
            default: return false;
        }
    }

    void Select(std::size_t number) {
        if (const auto* pen = fObjects.Find<QPen>(number)) fContext.Pen = *pen;
        if (const auto* brush = fObjects.Find<QBrush>(number)) fContext.Brush = *brush;
        if (const auto* font = fObjects.Find<LogicalFont>(number)) fContext.TextFont = *font;
        if (const auto* region = fObjects.Find<LogicalRegion>(number)) SelectClip(region);
    }

    /// A negative level counts back from the last saved state, a positive one from the first.
    void Restore(int level) {
        const std::ptrdiff_t index = level < 0 ? std::ssize(fSaved) + level : level - 1;
        if (index < 0 || index >= std::ssize(fSaved)) return;
        fContext = fSaved[index];
        fSaved.erase(fSaved.begin() + index, fSaved.end());
        SetClip(fContext.Clip);
    }

    /// A clip is applied anew for every change, so one of very many pieces is simplified to its outline.
    static QRegion Bounded(const QRegion& region) {
        constexpr int kMaxPieces = 2000;
        return region.rectCount() > kMaxPieces ? region.boundingRect() : region;
    }

    void SetClip(const QRegion& clip) {
        fContext.Clip = Bounded(clip);
        fSurface.Painter.setClipRegion(fContext.Clip);
    }

    void SelectClip(const LogicalRegion* region) {
        if (!region) return SetClip(fPage);
        QRegion clip;
        for (const QRectF& piece : *region) clip = Bounded(clip + fContext.Map.ToDevice(piece).toRect());
        SetClip(clip);
    }

    void OffsetClip(QPointF offset) {
        const QPointF shift = fContext.Map.ToDevice(offset) - fContext.Map.ToDevice(QPointF());
        if (fContext.Clip != fPage) SetClip(fContext.Clip.translated(shift.toPoint()) & fPage);
    }

    void Fill(const LogicalRegion* region, const QBrush* brush) const {
        if (!region || !brush) return;
        const QBrush filling = DeviceBrush(*brush, fSurface.PixelsPerInch);
        for (const QRectF& piece : *region) fSurface.Painter.fillRect(fContext.Map.ToDevice(piece), filling);
    }

    const Surface& fSurface;
    DeviceContext& fContext = fSurface.Context;
    QRect fPage;
    ObjectTable fObjects;
    std::vector<DeviceContext> fSaved;
};

}  // namespace
}  // namespace metafile

void Metafile::Play(QPainter& painter, const PageGeometry& page, const TPrintFieldValues& values) {
    using namespace metafile;
    DeviceContext context{.Map = Mapping(page, fContents.Place), .TextFont = {FontOfFace("Arial")}};
    const Surface surface{painter, context, page.PixelsPerInch};

    painter.save();
    ContextPlayer contextPlayer(surface, QSize(page.Printable.Width, page.Printable.Height));
    for (const auto& [kind, bytes, readable] : fContents.Records) {
        try {
            Parameters parameters(bytes);
            if (contextPlayer.Play(kind, parameters) || PlayShape(kind, parameters, surface)) continue;
            if (!PlayText(kind, parameters, surface, values)) PlayBitmap(kind, parameters, surface, fImages);
        } catch (const UnreadableRecord&) {
            // The file check passes only files whose records can be read, so one that cannot is a fault here.
            if (readable) throw;
        }
    }
    painter.restore();
}

}  // namespace tavolin
