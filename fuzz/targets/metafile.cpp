#include "platform/metafile/metafile.h"

#include <array>

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

#include "fuzz_target.h"
#include "mkyear/metafile_writer.h"
#include "support/example_installation.h"
#include "support/metafile_bytes.h"
#include "support/test_files.h"
#include "support/test_installation.h"

namespace tavolin {
namespace {

using enum metafile::Function;

std::uint16_t Code(metafile::Function function) {
    return static_cast<std::uint16_t>(function);
}

std::string Shapes() {
    MetafileWriter writer;
    writer.MapMode(8).Window(0, 0, 100, 100).Pen(2, 0xFF).Brush(0xFF00).Record(Code(SaveDC));
    for (const auto function : {ExcludeClipRect, IntersectClipRect, OffsetClipRegion, Arc, Pie, Chord, RoundRect,
                                Ellipse, PatBlt, SetPixel, Polygon, Polyline, ScaleWindowExt, SetViewportExt}) {
        writer.Record(Code(function), {3, 90, 80, 10, 20, 70, 5, 60});
    }
    writer.Record(Code(PolyPolygon), {2, 2, 2, 0, 0, 50, 9, 20, 20, 9, 50}).Record(Code(RestoreDC), {-1});
    writer.Record(Code(CreateRegion), {0, 6, 0, 0, 34, 1, 2, 0, 0, 50, 50, 2, 0, 50, 0, 50, 2});
    writer.Record(Code(FillRegion), {2, 1}).Record(Code(SelectClipRegion), {2});
    writer.TextFont("Arial", 12).Record(Code(ExtTextOut), {9, 9, 2, 6, 0, 0, 50, 50, 0x4241, 5, 5});
    return writer.PlaceableBytes(100, 100, 96);
}

std::string Bitmaps(QImage::Format format) {
    constexpr int kFileHeaderSize = 14;
    constexpr int kCopyLow = 0x20, kCopyHigh = 0xCC;
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer file;
    image.convertToFormat(format).save(&file, "BMP");
    const std::string bitmap = file.data().sliced(kFileHeaderSize).toStdString();
    return MetafileWriter()
        .Record(Code(StretchDib), {kCopyLow, kCopyHigh, 0, 2, 2, 0, 0, 40, 40, 5, 5}, bitmap)
        .Record(Code(DibStretchBlt), {kCopyLow, kCopyHigh, 2, 2, 0, 0, 40, 40, 5, 5}, bitmap)
        .Record(Code(DibBitBlt), {kCopyLow, kCopyHigh, 0, 0, 2, 2, 5, 5}, bitmap)
        .Record(Code(SetDibToDevice), {0, 2, 0, 0, 0, 2, 2, 5, 5}, bitmap)
        .Record(Code(DibCreatePatternBrush), {5, 0}, bitmap)
        .Record(Code(SelectObject), {0})
        .Rectangle(0, 0, 50, 50)
        .Bytes();
}

/// Bitmaps of four by three pixels packed in runs of 8 and of 4 bits, with each kind of run and escape.
std::string PackedBitmaps() {
    constexpr int kCopyLow = 0x20, kCopyHigh = 0xCC;
    const auto bitmap = [](int depth, std::initializer_list<int> runs) {
        return PackedBitmap(depth, 4, 3, {0x0000FF, 0xFF0000}, Bytes(runs));
    };
    return MetafileWriter()
        .Record(Code(StretchDib), {kCopyLow, kCopyHigh, 0, 3, 4, 0, 0, 30, 40, 5, 5},
                bitmap(8, {2, 0, 0, 2, 1, 1, 1, 1, 0, 0, 0, 3, 1, 0, 1, 0, 0, 1}))
        .Record(Code(DibBitBlt), {kCopyLow, kCopyHigh, 0, 0, 3, 4, 5, 50},
                bitmap(4, {2, 0x01, 0, 2, 1, 1, 1, 0x10, 0, 0, 0, 3, 0x10, 0x10, 0, 1}))
        .Bytes();
}

class MetafileTarget final : public FuzzTarget {
public:
    std::vector<std::string> Seeds() override {
        const TestInstallation example{TheExample()};
        return {ReadTestFile(example.Folder() / "Metafiler/Rapport.wmf"), Shapes(), Bitmaps(QImage::Format_RGB32),
                Bitmaps(QImage::Format_Mono), PackedBitmaps()};
    }

    /// Backgrounds are only ever drawn into PDF.
    void Read(std::string_view input) override {
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        QPdfWriter page(&file);
        QPainter painter(&page);
        const Size sheet{page.width(), page.height()};
        Metafile(std::string(input)).Play(painter, {page.resolution(), sheet, sheet}, {.PageNo = 1});
    }

private:
    std::array<std::string, 3> fWords = {"fuzz", "-platform", "offscreen"};
    std::array<char*, 4> fArguments = {fWords[0].data(), fWords[1].data(), fWords[2].data(), nullptr};
    int fArgumentCount = static_cast<int>(fWords.size());
    QGuiApplication fApplication{fArgumentCount, fArguments.data()};
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeMetafileTarget() {
    return std::make_unique<MetafileTarget>();
}

}  // namespace tavolin
