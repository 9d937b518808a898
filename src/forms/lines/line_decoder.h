#pragma once

#include <vector>

#include "forms/lines/line_text.h"

namespace tavolin {

class TTavoForm;

/// The rows of a form's lines, with their items and fields. A J code's table adds rows, and fields for its cells;
/// the script's own fields stay with their lines.
std::vector<LineRow> DecodeLines(TTavoForm& form, int columnCount);

}  // namespace tavolin
