#include "platform/metafile/metafile.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <gtest/gtest.h>

#include "core/drawing/bitmap_decoding.h"
#include "core/files/private_folder.h"
#include "mkyear/metafile_writer.h"
#include "platform/metafile/bitmaps.h"
#include "platform/qt_desktop.h"
#include "platform/qt_text.h"
#include "support/damaged_records.h"
#include "support/ink.h"
#include "support/metafile_bytes.h"
#include "support/test_files.h"

namespace tavolin {
namespace {

constexpr int kRed = 0x0000FF, kBlue = 0xFF0000;
constexpr int kLoEnglish = 4, kIsotropic = 7, kAnisotropic = 8;

/// At 100 pixels to the inch, on the printable part of a sheet of paper.
QImage PlayedOn(const std::string& bytes, Size paper, Size printable, const TPrintFieldValues& values = {}) {
    QImage image(printable.Width, printable.Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    Metafile(bytes).Play(painter, {100, paper, printable}, values);
    return image;
}

/// A page of 2 by 1 inches.
QImage Played(const std::string& bytes, const TPrintFieldValues& values = {}) {
    return PlayedOn(bytes, {200, 100}, {200, 100}, values);
}

double Proportion(const QRect& rect) {
    return static_cast<double>(rect.width()) / rect.height();
}

/// The number of pieces of ink side by side, with blank columns between them.
int InkPieces(const QImage& image) {
    const auto inked = [&](int x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixelColor(x, y) != Qt::white) return true;
        }
        return false;
    };
    int pieces = 0;
    for (int x = 0; x < image.width(); ++x) pieces += inked(x) && (x == 0 || !inked(x - 1));
    return pieces;
}

std::uint16_t Code(metafile::Function function) {
    return static_cast<std::uint16_t>(function);
}

/// Two by two pixels: red and blue above white and black.
std::string Bitmap() {
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixelColor(0, 0, Qt::red);
    image.setPixelColor(1, 0, Qt::blue);
    image.setPixelColor(1, 1, Qt::black);
    QBuffer file;
    image.save(&file, "BMP");
    return file.data().sliced(14).toStdString();
}

using enum metafile::Function;

/// A text whose characters are placed by a spacing array, a width in logical units for each byte.
MetafileWriter& SpacedText(MetafileWriter& file, int x, int y, std::string_view text, std::vector<int> advances) {
    std::string bytes(text);
    bytes.append(text.size() % 2, '\0');
    for (const int advance : advances) bytes += Words({advance});
    return file.Record(Code(ExtTextOut), {y, x, static_cast<int>(text.size()), 0}, bytes);
}

/// Pictures without a size of their own: a line of letters ten times as wide as high, and a box five times as high as
/// wide.
std::string WideText() {
    MetafileWriter file;
    file.Window(0, 0, 2000, 200).TextFont("Arial", 150);
    return SpacedText(file, 50, 20, "TTTTTTTT", std::vector(8, 250)).Bytes();
}

std::string TallBox() {
    return MetafileWriter()
        .MapMode(kAnisotropic)
        .Window(0, 0, 300, 1500)
        .Brush(kRed)
        .Rectangle(0, 0, 300, 1500)
        .Bytes();
}

TEST(Metafile, EveryMappingPutsTheBoxInTheSamePlace) {
    const std::string files[] = {
        MetafileWriter().Rectangle(20, 10, 60, 50).Bytes(),
        MetafileWriter().MapMode(kLoEnglish).Rectangle(20, -10, 60, -50).Bytes(),
        MetafileWriter().Window(100, 1000, 2000, -1000).Rectangle(300, 900, 700, 500).Bytes(),
        MetafileWriter().MapMode(kIsotropic).Window(0, 0, 1000, 1000).Rectangle(200, 100, 600, 500).Bytes(),
        MetafileWriter()
            .MapMode(kAnisotropic)
            .Window(0, 0, 10, 10)
            .Record(Code(SetViewportExt), {20, 40})
            .Record(Code(SetViewportOrg), {10, 20})
            .Rectangle(0, 0, 10, 20)
            .Bytes(),
        MetafileWriter().Window(0, 0, 50, 50).Rectangle(10, 5, 30, 25).PlaceableBytes(1440, 1440, 1440),
        MetafileWriter()
            .Record(Code(ScaleViewportExt), {2, 1, 1, 2})
            .Rectangle(10, 20, 30, 100)
            .PlaceableBytes(100, 100, 100)};
    for (const std::string& file : files) EXPECT_EQ(InkBounds(Played(file)), QRect(20, 10, 41, 41)) << &file - files;
}

TEST(Metafile, APictureWithoutASizeKeepsItsProportionsFromTheTopLeft) {
    constexpr Size kA4{210, 297};
    for (const Size page : {kA4, Size{297, 210}}) {
        // The letters lie in the band that the picture takes at the top of the page, and stand apart.
        const QImage wide = PlayedOn(WideText(), page, page);
        const QRect letters = InkBounds(wide);
        EXPECT_LT(letters.bottom(), 200 * page.Width / 2000) << page.Width;
        EXPECT_EQ(InkPieces(wide), 8) << page.Width;

        const QRect tall = InkBounds(PlayedOn(TallBox(), page, page));
        EXPECT_EQ(tall.topLeft(), QPoint(0, 0));
        EXPECT_NEAR(Proportion(tall), 0.2, 0.2 * 0.03) << page.Width;
        EXPECT_EQ(tall.height(), page.Height);
    }

    // A printer's margins make the printable part of the paper differ from it in its proportions. A form drawn in
    // whole units comes near the paper's, and one that is plainly narrower keeps its own.
    const auto form = [](int width) {
        return MetafileWriter().Window(0, 0, width, 2970).Brush(kBlue).Rectangle(0, 0, width, 2970).Bytes();
    };
    for (const int width : {2100, 2085, 2115}) {
        EXPECT_EQ(InkBounds(PlayedOn(form(width), kA4, {200, 270})), QRect(0, 0, 200, 270)) << width;
    }
    const QRect narrow = InkBounds(PlayedOn(form(2050), kA4, {200, 270}));
    EXPECT_EQ(narrow.height(), 270);
    EXPECT_NEAR(narrow.width(), 2050 * 270 / 2970, 1);
}

TEST(Metafile, PicturesHaveTheProportionsThatLibreOfficeDrawGivesThem) {
    const PrivateFolder folder;
    const std::vector files = {WriteTestFile(folder / "bred.wmf", WideText()),
                               WriteTestFile(folder / "hoej.wmf", TallBox())};
    ASSERT_EQ(QtDesktop().Convert(files, "png", folder.Path()), Desktop::Conversion::Done);
    for (const std::filesystem::path& file : files) {
        const QRect ours = InkBounds(PlayedOn(ReadTestFile(file), {2100, 2970}, {2100, 2970}));
        const QImage drawn(PathToQString(std::filesystem::path(file).replace_extension("png")));
        const QRect theirs = InkBounds(drawn.convertToFormat(QImage::Format_RGB32));
        EXPECT_NEAR(Proportion(ours), Proportion(theirs), Proportion(theirs) * 0.03) << file;
    }
}

TEST(Metafile, ObjectsKeepTheirNumbersAndStateIsRestored) {
    const QImage image = Played(MetafileWriter()
                                    .Record(Code(CreatePalette))
                                    .Record(Code(CreatePen), {0})  // damaged
                                    .Record(Code(CreateBrush), {0, kRed, 0, 0})
                                    .Record(Code(DeleteObject), {0})
                                    .Record(Code(CreateBrush), {0, 0, kBlue >> 16, 0})
                                    .Record(Code(SelectObject), {2})
                                    .Record(Code(SaveDC))
                                    .Record(Code(SelectObject), {0})
                                    .Record(Code(SelectObject), {999})
                                    .Record(Code(IntersectClipRect), {100, 50, 0, 0})
                                    .Record(Code(ExcludeClipRect), {100, 20, 0, 10})
                                    .Rectangle(0, 0, 100, 100)
                                    .Record(Code(RestoreDC), {-1})
                                    .Record(Code(RestoreDC), {-5})
                                    .Rectangle(150, 0, 190, 100)
                                    .Bytes());
    EXPECT_EQ(image.pixelColor(5, 50), Qt::blue);
    EXPECT_EQ(image.pixelColor(15, 50), Qt::white);
    EXPECT_EQ(image.pixelColor(70, 50), Qt::white);
    EXPECT_EQ(image.pixelColor(170, 50), Qt::red);
}

TEST(Metafile, PiesRunCounterClockwiseAndPolygonsHaveHoles) {
    const QImage image =
        Played(MetafileWriter()
                   .Brush(kRed)
                   .Record(Code(Pie), {0, 50, 50, 100, 100, 100, 0, 0})
                   .Record(Code(PolyPolygon), {2, 3, 3, 100, 0, 200, 0, 200, 100, 160, 10, 190, 10, 190, 40})
                   .Bytes());
    EXPECT_EQ(image.pixelColor(70, 30), Qt::red);
    EXPECT_EQ(image.pixelColor(30, 70), Qt::white);
    EXPECT_EQ(image.pixelColor(140, 20), Qt::red);
    EXPECT_EQ(image.pixelColor(185, 15), Qt::white);
}

TEST(Metafile, BitmapsAreStretchedAndMasksLeaveThePaper) {
    const QImage image =
        Played(MetafileWriter()
                   .Brush(0x00FF00)
                   .Record(Code(DibBitBlt), {0x0021, 0x00F0, 0, 0, 0, 100, 200, 0, 0})
                   .Record(Code(StretchDib), {0x0020, 0x00CC, 0, 2, 2, 0, 0, 100, 100, 0, 0}, Bitmap())
                   .Record(Code(DibStretchBlt), {0x00C6, 0x0088, 2, 2, 0, 0, -100, 100, 100, 100}, Bitmap())
                   .Bytes());
    EXPECT_EQ(image.pixelColor(25, 25), Qt::red);
    EXPECT_EQ(image.pixelColor(25, 75), Qt::white);
    EXPECT_EQ(image.pixelColor(125, 25), Qt::green);
    EXPECT_EQ(image.pixelColor(175, 75), Qt::blue);
}

TEST(Metafile, ABitmapSentInBandsOfItsRowsIsDrawnBandByBand) {
    // The header of the whole bitmap, and one of its rows, stored from the bottom.
    const std::string bitmap = Bitmap();
    constexpr std::size_t kHeader = 40, kRow = 8;
    ASSERT_EQ(bitmap.size(), kHeader + 2 * kRow);
    const auto band = [&](int row) { return bitmap.substr(0, kHeader) + bitmap.substr(kHeader + row * kRow, kRow); };
    const auto played = [&](std::initializer_list<int> rows) {
        MetafileWriter file;
        file.MapMode(kAnisotropic).Window(0, 0, 4, 2);
        for (const int row : rows) file.Record(Code(SetDibToDevice), {0, 1, row, 0, 0, 2, 2, 0, 0}, band(row));
        return Played(file.Bytes());
    };
    const QImage half = played({0});
    EXPECT_EQ(half.pixelColor(25, 25), Qt::white);
    EXPECT_EQ(half.pixelColor(75, 75), Qt::black);
    const QImage whole = played({0, 1});
    EXPECT_EQ(whole.pixelColor(25, 25), Qt::red);
    EXPECT_EQ(whole.pixelColor(75, 25), Qt::blue);
    EXPECT_EQ(whole.pixelColor(25, 75), Qt::white);
    EXPECT_EQ(whole.pixelColor(75, 75), Qt::black);
}

TEST(Metafile, ABandOfABitmapDrawnAboveItsPointIsDrawnWhereTheWholeBitmapWouldPutIt) {
    // 60 by 40 pixels, red above blue, stored from the bottom.
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter(&image).fillRect(0, 20, 60, 20, Qt::blue);
    QBuffer file;
    image.save(&file, "BMP");
    const std::string bitmap = file.data().sliced(14).toStdString();
    const metafile::BitmapLayout layout = metafile::ReadBitmapLayout(bitmap);
    const auto played = [&](int rows) {
        return Played(MetafileWriter()
                          .Record(Code(SetDibToDevice), {0, rows, 0, 0, 0, -40, 60, 60, 10},
                                  bitmap.substr(0, layout.SizeWith(rows)))
                          .Bytes());
    };
    const QImage whole = played(40);
    EXPECT_EQ(InkBounds(whole), QRect(10, 20, 60, 40));
    EXPECT_EQ(whole.pixelColor(40, 30), Qt::red);
    QImage lowerHalf = whole;
    QPainter(&lowerHalf).fillRect(0, 0, 200, 40, Qt::white);
    EXPECT_EQ(played(20), lowerHalf);
}

/// Four by three pixels of red and blue, packed in runs of `depth` bits and stored in the order of `height`.
std::string PackedBitmap(int depth, int height, std::initializer_list<int> runs) {
    return tavolin::PackedBitmap(depth, 4, height, kRedAndBlue, Bytes(runs));
}

TEST(Metafile, PixelsThatTheRunsOfAPackedBitmapSkipLeaveThePage) {
    constexpr int kMoss = 0x3A9B61;
    // From the first row stored: two red pixels, a jump to the last pixel of the next row, a blue one, the end of that
    // row, then blue, red and blue and the end of the bitmap before the last pixel.
    struct Case {
        int Depth;
        int Height;
        std::initializer_list<int> Runs;
        bool Inverted = false;
    };
    const std::initializer_list<Case> cases = {
        {8, 3, {2, 0, 0, 2, 1, 1, 1, 1, 0, 0, 0, 3, 1, 0, 1, 0, 0, 1}},
        {4, 3, {2, 0x00, 0, 2, 1, 1, 1, 0x10, 0, 0, 0, 3, 0x10, 0x10, 0, 1}},
        {8, -3, {2, 0, 0, 2, 1, 1, 1, 1, 0, 0, 0, 3, 1, 0, 1, 0, 0, 1}},
        {8, 3, {2, 0, 0, 2, 1, 1, 1, 1, 0, 0, 0, 3, 1, 0, 1, 0, 0, 1}, true},
    };
    const QColor m = QColor::fromRgb(0x61, 0x9B, 0x3A);
    for (const Case& packed : cases) {
        const QColor r = packed.Inverted ? Qt::cyan : Qt::red, b = packed.Inverted ? Qt::yellow : Qt::blue;
        const std::vector<std::vector<QColor>> stored = {{r, r, m, m}, {m, m, m, b}, {b, r, b, m}};
        const int operation = packed.Inverted ? 0x0033'0008 : 0x00CC'0020;
        const QImage image =
            Played(MetafileWriter()
                       .Brush(kMoss)
                       .Record(Code(DibBitBlt), {0x0021, 0x00F0, 0, 0, 0, 100, 200, 0, 0})
                       .Record(Code(StretchDib), {operation & 0xFFFF, operation >> 16, 0, 3, 4, 0, 0, 90, 200, 0, 0},
                               PackedBitmap(packed.Depth, packed.Height, packed.Runs))
                       .Bytes());
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 4; ++column) {
                const int y = packed.Height > 0 ? 2 - row : row;
                EXPECT_EQ(image.pixelColor(25 + 50 * column, 15 + 30 * y), stored[row][column])
                    << packed.Depth << " " << packed.Height << " " << packed.Inverted << " " << row << " " << column;
            }
        }
    }
}

TEST(Metafile, APackedBitmapThatSetsEveryPixelIsDrawnAsQtReadsIt) {
    // Runs, pixels given one by one and padded to a word, and a last row without an end of the bitmap.
    const std::string rle8 = PackedBitmap(8, 3, {4, 1, 0, 0, 0, 3, 0, 1, 1, 0, 1, 0, 0, 0, 1, 1, 3, 0});
    const std::string rle4 =
        PackedBitmap(4, -3, {3, 0x01, 1, 0x10, 0, 0, 0, 3, 0x11, 0x00, 1, 0x00, 0, 0, 4, 0x01, 0, 1});
    for (const std::string& bitmap : {rle8, rle4}) {
        const std::string file = BitmapFile(bitmap, 48);
        const QImage read = QImage::fromData(QByteArrayView(file.data(), std::ssize(file)), "BMP")
                                .convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(read.isNull());
        EXPECT_EQ(metafile::BitmapImage(bitmap).convertToFormat(QImage::Format_ARGB32), read);
    }
}

TEST(Metafile, AnIndexPastTheColourTableIsBlackInPlainAndPackedBitmaps) {
    // Three pixels in a row: red, blue and one past the table of two colours.
    const auto plain = [](int depth, std::string_view pixels) {
        std::string bitmap;
        for (const std::uint32_t value : {40U, 3U, 1U}) PutLittleEndian(bitmap, value, 4);
        bitmap += Words({1, depth});
        for (const std::uint32_t value : {0U, 4U, 0U, 0U, 2U, 0U, kRedAndBlue[0], kRedAndBlue[1]}) {
            PutLittleEndian(bitmap, value, 4);
        }
        return bitmap.append(pixels);
    };
    for (const std::string& bitmap : {plain(8, Bytes({0, 1, 200, 0})), plain(4, Bytes({0x01, 0xF0, 0, 0})),
                                      tavolin::PackedBitmap(8, 3, 1, kRedAndBlue, Bytes({1, 0, 1, 1, 1, 200, 0, 1}))}) {
        const QImage image = metafile::BitmapImage(bitmap);
        EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
        EXPECT_EQ(image.pixel(1, 0), qRgb(0, 0, 255));
        EXPECT_EQ(image.pixel(2, 0), qRgb(0, 0, 0));
    }
}

TEST(Metafile, ABitmapCanBeDrawnUpToThePixelsThatQtsImageReaderTakes) {
    // Of one bit to the pixel, so that the rows are small, though the reader counts four bytes to each pixel.
    const auto bitmap = [](std::uint32_t width, std::uint32_t height) {
        std::string bytes;
        for (const std::uint32_t value : {40U, width, height}) PutLittleEndian(bytes, value, 4);
        bytes += Words({1, 1});  // planes and bits
        // No compression, sizes or resolution, and two colours: black and white.
        for (const std::uint32_t value : {0U, 0U, 0U, 0U, 2U, 0U, 0x000000U, 0xFFFFFFU}) {
            PutLittleEndian(bytes, value, 4);
        }
        return bytes.append(std::size_t{(width + 31) / 32 * 4} * height, '\x55');
    };
    constexpr std::uint32_t kMostPixels = 1U << 25;
    struct Case {
        std::uint32_t Width;
        std::uint32_t Height;
        bool Drawn;
    };
    for (const Case& size : {Case{4096, kMostPixels / 4096, true}, Case{4096, kMostPixels / 4096 + 1, false},
                             Case{kMostPixels, 1, true}, Case{kMostPixels + 1, 1, false}}) {
        const std::string bytes = bitmap(size.Width, size.Height);
        const bool decided = [&] {
            try {
                metafile::DecodeBitmap(bytes);
                return true;
            } catch (const metafile::UnreadableRecord&) {
                return false;
            }
        }();
        const std::string file = BitmapFile(bytes, 48);
        QBuffer buffer;
        buffer.setData(file.data(), std::ssize(file));
        const QImage read = QImageReader(&buffer, "BMP").read();
        EXPECT_EQ(decided, size.Drawn) << size.Width << " " << size.Height;
        EXPECT_EQ(!read.isNull(), size.Drawn) << size.Width << " " << size.Height;
    }
}

TEST(Metafile, FieldLinesGoDownThePageWhicheverWayTheAxisRuns) {
    const TPrintFieldValues values{.OfficeAddress1 = "HH\vHH"};
    const QImage down = Played(MetafileWriter().TextFont("Arial", 20).Text(10, 30, "@OFF1ADDR").Bytes(), values);
    const QImage up =
        Played(MetafileWriter().MapMode(kLoEnglish).TextFont("Arial", 20).Text(10, -30, "@OFF1ADDR").Bytes(), values);
    EXPECT_EQ(down, up);
    EXPECT_NEAR(InkBounds(down).top(), 34, 1);
    EXPECT_NEAR(InkBounds(down).bottom(), 70, 1);
}

TEST(Metafile, TextsFollowTheirAlignmentAndAdvances) {
    const std::string spaced("HH\x64\0\x14\0", 6);
    const QRect ink = InkBounds(Played(MetafileWriter()
                                           .TextFont("Arial", 20)
                                           .TextAlignment(2 + 24)
                                           .Record(Code(ExtTextOut), {50, 150, 2, 0}, spaced)
                                           .Bytes()));
    EXPECT_NEAR(ink.left(), 31, 1);
    EXPECT_NEAR(ink.right(), 142, 1);
    EXPECT_NEAR(ink.bottom(), 49, 1);
}

TEST(Metafile, ACharacterOfTwoBytesIsAsWideAsBoth) {
    const auto written = [](std::string_view text, std::vector<int> advances) {
        constexpr int kShiftJis = 128;
        MetafileWriter file;
        file.Record(Code(CreateFont), {-40, 0, 0, 0, 400, 0, kShiftJis << 8, 0, 0}, "Arial")
            .Record(Code(SelectObject), {0});
        return Played(SpacedText(file, 10, 10, text, std::move(advances)).Bytes());
    };
    const std::string_view japan = "\x93\xFA\x96\x7B";
    const QImage apart = written(japan, {60, 0, 60, 0});
    EXPECT_EQ(InkPieces(apart), 2);
    EXPECT_EQ(written(japan, {20, 40, 30, 30}), apart);
    EXPECT_EQ(written("\x93\xFA\x96\x7B\x93", {20, 40, 30, 30, 50}), apart);
}

TEST(Metafile, AMissingFaceIsReplacedByOneOfItsKind) {
    const auto written = [](std::string_view face, int pitchAndFamily = 0) {
        return Played(MetafileWriter()
                          .Record(Code(CreateFont), {-20, 0, 0, 0, 400, 0, 0, 0, pitchAndFamily << 8}, face)
                          .Record(Code(SelectObject), {0})
                          .Text(10, 10, "Wiki")
                          .Bytes());
    };
    EXPECT_EQ(written("Ukendt", 0x12), written("Liberation Serif"));
    EXPECT_EQ(written("Ukendt", 0x31), written("Liberation Mono"));
    EXPECT_EQ(written("Ukendt Narrow", 0x22), written("Liberation Sans Narrow"));
    EXPECT_NE(written("Ukendt", 0x22), written("Liberation Serif"));
}

TEST(Metafile, DamageAnywhereSparesWhatCameBefore) {
    MetafileWriter writer;
    const std::size_t sound = writer.Record(Code(SetPixel), {kRed, 0, 99, 199}).Bytes().size() - 6;
    const std::string file = writer.Record(Code(IntersectClipRect), {90, 190, 0, 0})
                                 .TextFont("Arial", 20)
                                 .Text(10, 10, "@Udkast")
                                 .Record(Code(PolyPolygon), {1, 3, 1, 1, 20, 1, 20, 20})
                                 .Record(Code(StretchDib), {0x0020, 0x00CC, 0, 2, 2, 0, 0, 9, 9, 0, 0}, Bitmap())
                                 .Bytes();
    for (std::size_t at = sound; at < file.size(); ++at) {
        EXPECT_EQ(Played(file.substr(0, at)).pixelColor(199, 99), Qt::red) << at;
        std::string damaged = file;
        damaged[at] = '\xFF';
        if (at >= sound + 14) {
            EXPECT_EQ(Played(damaged).pixelColor(199, 99), Qt::red) << at;
        }
    }
}

TEST(Metafile, ARecordThatHoldsWhatItClaimsIsReadWhole) {
    for (const DamagedRecord& record : DamagedRecords()) {
        for (const std::string& parameters : {record.Whole, record.Damaged}) {
            for (std::size_t cut = 0; cut <= parameters.size(); cut += 2) {
                EXPECT_NO_THROW(Played(MetafileWithRecord(record.Kind, parameters.substr(0, cut))))
                    << record.Name << " " << cut;
            }
        }
    }
}

}  // namespace
}  // namespace tavolin
