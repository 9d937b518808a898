#include "forms/fields/field_scrolling.h"

#include <algorithm>

#include "forms/fields/field.h"

namespace tavolin {
namespace {

bool Within(int value, int first, int last) {
    return value >= first && value <= last;
}

}  // namespace

bool IsInsideRect(const TTavoField& field, const Rect& view) {
    const Rect& place = field.GetPixelRect();
    return field.IsSelectable() && place.Left >= view.Left && place.Right <= view.Right && place.Top >= view.Top &&
           place.Bottom <= view.Bottom;
}

bool IntersectsRect(const TTavoField& field, const Rect& view) {
    const Rect& place = field.GetPixelRect();
    return field.IsSelectable() &&
           (Within(place.Left, view.Left, view.Right) || Within(place.Right, view.Left, view.Right)) &&
           (Within(place.Top, view.Top, view.Bottom) || Within(place.Bottom, view.Top, view.Bottom));
}

Rect ScrolledToField(const TTavoField& field, Rect view) {
    const Rect& place = field.GetPixelRect();
    view = view.Moved(std::max(0, place.Right - view.Right), std::max(0, place.Bottom - view.Bottom));
    return view.Moved(std::min(0, place.Left - view.Left), std::min(0, place.Top - view.Top));
}

}  // namespace tavolin
