#pragma once

#include <string_view>

namespace tavolin {

/// The index, 0 to 15, in the 16-colour text palette of a script's colour name such as "RED", "RED+" (bright)
/// or the abbreviation "R". Case matters; an unknown name is yellow.
int ColourNameToFgCode(std::string_view name);

/// The same for a background, 0 to 7, where "+" makes no difference; an unknown name is blue.
int ColourNameToBgCode(std::string_view name);

}  // namespace tavolin
