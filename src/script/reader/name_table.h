#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/symbol_code.h"

namespace tavolin {

class EReadFile;

/// Looks `code` up in the name table that starts at `tablePosition`, and leaves `file` wherever the search ended.
/// A table that is cut or damaged knows no names.
std::optional<std::string> FindInNameTable(EReadFile& file, std::int64_t tablePosition, Symbol code);

}  // namespace tavolin
