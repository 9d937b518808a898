#pragma once

#include "core/drawing/geometry.h"

namespace tavolin {

class Canvas;
class TFonts;
class TTavoField;

/// The size that the field needs in the set's font.
Size MeasureCells(const TTavoField& field, const TFonts& fonts, Canvas& canvas);

/// Prints the field's present value and its note number, or its rule, with the canvas's pen.
void DrawOnCanvas(TTavoField& field, const TFonts& fonts, Canvas& canvas, Point offset);

}  // namespace tavolin
