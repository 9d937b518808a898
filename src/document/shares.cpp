#include "document/shares.h"

#include "core/number_text.h"
#include "core/text.h"

namespace tavolin {

DateRange WholeYear(int year) {
    return {TDateValue::FromParts(year, 1, 1), TDateValue::FromParts(year, 12, 31)};
}

std::optional<long double> ParseAmount(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    const std::string number = NormalizeDecimalComma(text);
    const std::size_t length = NumericPrefixLength(number);
    if (number[length] == ',') return std::nullopt;
    return ParseDecimal(std::string_view(number).substr(0, length));
}

}  // namespace tavolin
