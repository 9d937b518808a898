#include "forms/fonts/program_font.h"

#include <gmock/gmock.h>

#include "support/recording_canvas.h"

namespace tavolin {
namespace {

/// Measures every text as the same size, and notes the font of the last measurement.
class FixedCanvas : public RecordingCanvas {
public:
    explicit FixedCanvas(Size size) : fSize(size) {}

    Font Measured;

    void SetFont(const Font& font) override { Measured = font; }
    Size TextExtent(std::string_view) override { return fSize; }

private:
    Size fSize;
};

TEST(ProgramFont, TakesItsMetricsFromTheDigits) {
    const struct {
        Size Digits;
        int DigitWidth;
        int LineHeight;
        int HeightPerPoint;
    } cases[] = {
        {{75, 14}, 7, 14, 1},  // 14 x 1.07 = 14.98
        {{80, 15}, 8, 16, 1},
        {{160, 30}, 16, 32, 3},
        {{0, 0}, 1, 1, 1},
    };
    for (const auto& [digits, digitWidth, lineHeight, heightPerPoint] : cases) {
        TTavoFont font("Courier new", 10);
        FixedCanvas canvas(digits);
        EXPECT_TRUE(font.ITavoFont(&canvas));
        EXPECT_EQ(canvas.Measured, (Font{.Name = "Courier new", .Size = 10}));
        EXPECT_EQ(font.DigitWidth(), digitWidth) << digits.Width;
        EXPECT_EQ(font.LineHeight(), lineHeight) << digits.Height;
        EXPECT_EQ(font.TextHeight(), std::max(1, digits.Height));
        EXPECT_EQ(font.HeightPerPoint(), heightPerPoint) << digits.Height;
        EXPECT_EQ(font.OutlinePen(), (Pen{Color::FromSystem(SystemColor::WindowText), heightPerPoint}));
        EXPECT_EQ(font.BackgroundPen(), (Pen{Color::FromSystem(SystemColor::Window), heightPerPoint}));
        EXPECT_TRUE(font.HasPatternBrush());
    }
}

TEST(ProgramFont, IsUnmeasuredUntilItHasACanvas) {
    TTavoFont font("Courier new", 0);
    EXPECT_EQ(font.PointSize(), 1);
    EXPECT_EQ(font.LineHeight(), 0);
    EXPECT_EQ(font.LineAt(40), 1);
    EXPECT_FALSE(font.OutlinePen());
    EXPECT_FALSE(font.HasPatternBrush());

    EXPECT_TRUE(font.ITavoFont(nullptr));
    EXPECT_EQ(font.DigitWidth(), 0);
    EXPECT_TRUE(font.HasPatternBrush());
}

TEST(ProgramFont, TurnsLinesAndCellsIntoPixels) {
    TTavoFont font("Courier new", 10);
    FixedCanvas canvas({75, 14});
    font.ITavoFont(&canvas);
    EXPECT_EQ(font.LineTop(1), 0);
    EXPECT_EQ(font.LineTop(3), 28);
    EXPECT_EQ(font.LineAt(0), 1);
    EXPECT_EQ(font.LineAt(13), 1);
    EXPECT_EQ(font.LineAt(14), 2);
    EXPECT_EQ(font.LinesHeight(4), 56);
    EXPECT_EQ(font.LineMiddle(2), 21);
    EXPECT_EQ(font.CellRect({1, 1, 61, 11}), (Rect{0, 0, 420, 140}));
    EXPECT_EQ(font.CellRect({3, 2, 5, 4}), (Rect{14, 14, 28, 42}));
}

TEST(ProgramFont, MeasuresAtThePointSizeLastSet) {
    TTavoFont font("Courier new", 10);
    font.SetPointSize(20);
    FixedCanvas canvas({150, 28});
    font.ITavoFont(&canvas);
    EXPECT_EQ(canvas.Measured.Size, 20);
    EXPECT_EQ(font.HeightPerPoint(), 1);
}

}  // namespace
}  // namespace tavolin
