#include "app/artwork.h"

#include <QGuiApplication>
#include <QPainter>

#include "core/encoding.h"
#include "core/error.h"
#include "core/files/paths.h"
#include "platform/qt_text.h"

namespace tavolin {
namespace {

constexpr QColor kDarkBlue(0x17, 0x3A, 0x5E);
constexpr QColor kLightBlue(0x2F, 0x6E, 0xA5);
constexpr QColor kGold(0xF2, 0xB7, 0x3D);

/// A "T" over the double line of a total, on a grid of 16 by 16 so that it is sharp at every size.
QPixmap Emblem(int size) {
    constexpr int kGrid = 16;
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setWindow(0, 0, kGrid, kGrid);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kDarkBlue);
    painter.drawRoundedRect(0, 0, kGrid, kGrid, 3, 3);
    for (const QRect& stroke : {QRect(4, 2, 8, 2), QRect(7, 4, 2, 6)}) painter.fillRect(stroke, Qt::white);
    for (const QRect& line : {QRect(3, 11, 10, 1), QRect(3, 13, 10, 1)}) painter.fillRect(line, kGold);
    return picture;
}

}  // namespace

QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64}) icon.addPixmap(Emblem(size));
    return icon;
}

QPixmap BuiltInBackground() {
    constexpr int kTitleHeight = 56;
    const QRect area({}, kBackgroundSize);
    QPixmap picture(kBackgroundSize * qApp->devicePixelRatio());
    picture.setDevicePixelRatio(qApp->devicePixelRatio());
    QPainter painter(&picture);

    QLinearGradient shade(area.topLeft(), area.bottomRight());
    shade.setColorAt(0, kLightBlue);
    shade.setColorAt(1, kDarkBlue);
    painter.fillRect(area, shade);

    QFont title = painter.font();
    title.setPixelSize(kTitleHeight);
    painter.setFont(title);
    painter.setPen(Qt::white);
    painter.drawText(area, Qt::AlignCenter, "Tavolin");
    return picture;
}

QPixmap LoadPicture(const std::filesystem::path& file) {
    QPixmap picture(PathToQString(file));
    if (picture.isNull()) throw ETavoExcpt(Error::Read, "Billedet '" + PathText(file) + "' kan ikke læses"_dk);
    return picture;
}

}  // namespace tavolin
