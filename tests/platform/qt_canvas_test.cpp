#include "platform/drawing/qt_canvas.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "platform/drawing/qt_colors.h"
#include "platform/drawing/qt_fonts.h"
#include "support/ink.h"

namespace tavolin {
namespace {

template <typename Draw>
QRect InkOf(Draw draw) {
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QtCanvas canvas(96);
    canvas.SetPainter(&painter);
    draw(canvas);
    return InkBounds(image);
}

TEST(QtCanvas, MeasuresAtTheResolutionOfItsDevice) {
    QtCanvas paper(600);
    paper.SetFont({.Name = "Courier new", .Size = 12});
    EXPECT_NEAR(paper.TextWidth("0123456789"), 600, 1);  // ten characters to the inch
    EXPECT_NEAR(paper.WrappedTextHeight("aaaa bbbb cccc\r\ndd", 620), 3 * paper.TextHeight("a"), 3);
}

TEST(QtCanvas, OriginAndScaleAreInLogicalUnits) {
    EXPECT_EQ(InkOf([](Canvas& canvas) {
                  canvas.SetScale(2);
                  canvas.SetOrigin({100, 40});
                  canvas.FillRect({120, 60, 160, 100}, kBlack);
              }),
              QRect(10, 10, 20, 20));
}

TEST(QtCanvas, TextStaysInsideItsRectangle) {
    const QRect clipped = InkOf([](Canvas& canvas) { canvas.TextRect({10, 20, 40, 40}, {10, 20}, "MMMMMMMMMMMM"); });
    EXPECT_TRUE(QRect(10, 20, 30, 20).contains(clipped));
    const QRect right =
        InkOf([](Canvas& canvas) { canvas.DrawTextInRect({0, 0, 150, 30}, "12", {.Align = TextAlign::Right}); });
    EXPECT_NEAR(right.right(), 149, 2);
}

TEST(QtCanvas, MissingFacesFallBackAndKeepTheirName) {
    const QFont font = ToQFont({.Name = "Ukendt Courier", .Size = 10, .Bold = true});
    EXPECT_EQ(QFontInfo(font).family(), "Liberation Mono");
    EXPECT_EQ(FromQFont(font), (Font{.Name = "Ukendt Courier", .Size = 10, .Bold = true}));
}

TEST(QtCanvas, StoredColoursAreBlueGreenRed) {
    EXPECT_EQ(ToQColor({0x0000FF}), QColor(Qt::red));
    EXPECT_EQ(ToQColor({-1}), QColor(Qt::black));
    EXPECT_EQ(ToQColor(Color::FromSystem(SystemColor::Window)), QColor(Qt::white));
}

}  // namespace
}  // namespace tavolin
