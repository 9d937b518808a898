#pragma once

#include <QImage>

namespace tavolin {

/// The smallest rectangle around everything that is not white.
inline QRect InkBounds(const QImage& image) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != Qt::white) ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

}  // namespace tavolin
