#pragma once

#include <span>

#include "core/drawing/geometry.h"

// Where the focus goes. The fields are a form's, by line and then by column.

namespace tavolin {

class EntryField;

enum class Direction {
    Up,
    Down,
    Next,
    /// As `Next`, but it does not start over after the last field.
    Enter,
    Previous,
};

/// The selectable field that a key leads to; null when there is no other.
EntryField* FindNextField(std::span<EntryField* const> fields, const EntryField& from, Direction direction);

/// The field for a view that has been scrolled: the active one while it is wholly in view, else the first that is,
/// else the first that is partly, else the active one after all. `upward` searches from the bottom.
EntryField* FindViewField(std::span<EntryField* const> fields, EntryField* active, const Rect& view, bool upward);

}  // namespace tavolin
