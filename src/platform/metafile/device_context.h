#pragma once

#include <QBrush>
#include <QFont>
#include <QPen>
#include <QRegion>

#include "platform/metafile/character_sets.h"
#include "platform/metafile/mapping.h"
#include "platform/metafile/symbol_faces.h"

class QPainter;

namespace tavolin::metafile {

/// Sizes are in logical units.
struct LogicalFont {
    QFont Face;
    int Height = 0;      ///< Of the letters when negative, of the line when positive.
    int Width = 0;       ///< Of an average character; 0 for the face's own.
    int Escapement = 0;  ///< Tenths of a degree, counter-clockwise.
    Repertoire Characters = Repertoire::Letters;
    std::uint8_t CharacterSet = kWesternCharacters;  ///< Windows' number of the set that its texts are written in.
};

/// What the records draw with. A metafile can save and restore all of it.
struct DeviceContext {
    Mapping Map;
    QPen Pen{Qt::black, 0};  ///< Its width is in logical units.
    QBrush Brush{Qt::white};
    LogicalFont TextFont;
    QColor TextColor{Qt::black};
    QColor BackColor{Qt::white};
    bool OpaqueBackground = false;
    bool DrawsNothing = false;
    Qt::FillRule FillRule = Qt::OddEvenFill;
    unsigned TextAlignment = 0;
    int CharacterExtra = 0;
    QPointF Position;
    QRegion Clip;  ///< In device pixels.
};

/// Everything is mapped to device pixels before it is painted, since mirrored axes must not mirror texts.
struct Surface {
    QPainter& Painter;
    DeviceContext& Context;
    int PixelsPerInch;
};

}  // namespace tavolin::metafile
