#include "core/drawing/font.h"

#include <cstdlib>

namespace tavolin {

std::string FontDescription(const Font& font) {
    return font.Name + ' ' + std::to_string(std::llabs(font.Size));
}

}  // namespace tavolin
