#include "core/text_scan.h"

#include "core/number_text.h"

namespace tavolin {

int TakeInteger(std::string_view& rest) {
    return LeadingInteger(TakeDigits(rest));
}

}  // namespace tavolin
