#pragma once

#include <string>

#include "core/drawing/font.h"
#include "core/drawing/style_role.h"

namespace tavolin {

/// What a window draws around a field that has the window's own background.
enum class FieldMarker {
    None,
    /// An input field or a toggle.
    Underline,
    /// A link: the line and a bar on either side.
    Bracket,
};

/// How a field appears on the screen, apart from its text.
struct FieldLook {
    StyleRole Role = StyleRole::Unknown;
    /// With the colour of the text.
    Font TextFont;
    Color Background;
    FieldMarker Marker = FieldMarker::None;
    bool ReadOnly = true;
    bool HandCursor = false;

    bool operator==(const FieldLook&) const = default;
};

/// What a refresh has changed, and so what the window has to set again.
struct FieldChange {
    bool Text = false;
    bool Look = false;

    explicit operator bool() const { return Text || Look; }
};

/// What a click or a key asks of a field.
enum class FieldAction {
    /// Nothing special: the caret moves, or the key edits the text.
    Edit,
    /// Nothing happens.
    Ignore,
    /// "Der kan ikke indtastes i dette felt!"
    Refuse,
    InsertNote,
    ChoiceList,
    Toggle,
    OpenLink,
};

}  // namespace tavolin
