#pragma once

class QPoint;

namespace tavolin {

class EntryField;

/// Opens the pop-up of a field, named "EditPopup", at a place on the screen. Only the active field has any commands.
void ShowEditPopup(EntryField& field, const QPoint& place);

}  // namespace tavolin
