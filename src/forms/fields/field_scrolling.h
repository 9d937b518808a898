#pragma once

#include "core/drawing/geometry.h"

namespace tavolin {

class TTavoField;

// A field against the visible part of its form, in the layout's pixels. Edges count as inside.

/// Whether the field is selectable and wholly, or partly, in view.
bool IsInsideRect(const TTavoField& field, const Rect& view);
bool IntersectsRect(const TTavoField& field, const Rect& view);

/// The view, moved by the least amount that makes it hold the field, or else its top left corner.
Rect ScrolledToField(const TTavoField& field, Rect view);

}  // namespace tavolin
