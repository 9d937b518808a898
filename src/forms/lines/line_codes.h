#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/lines/line_text.h"

namespace tavolin {

/// The columns that "[P", "[C" or a table give to every item of a line.
struct LinePlace {
    int Start = 0;
    int Width = 0;
};

struct RoleChange {
    std::size_t Position = 0;
    StyleRole Role = StyleRole::DEF;
};

/// A line without its codes, and what they said. The character at position i of the text stands in column i.
struct ScannedLine {
    std::string Text;
    std::vector<TFormatPos> Styles;
    std::vector<RoleChange> Roles;
    std::vector<std::size_t> Breaks;
    /// That of the latest role code.
    StyleRole Role = StyleRole::DEF;
    std::optional<LinePlace> Place;
    bool Centre = false;
    /// "[D": a blank row goes before the next table.
    bool BlankRow = false;
    bool HasJCode = false;
};

/// Takes a J code, from just after its letter, off the front of `rest`, and gives the text that stands for it.
using JCodeExpander = std::function<std::string(std::string_view& rest, ScannedLine& line)>;

/// Reads the format codes of a line; none is an error. `line` holds the role and the place to start with.
ScannedLine ScanLine(std::string_view description, const JCodeExpander& expand, ScannedLine line = {});

}  // namespace tavolin
