#include "script/formula/value_format.h"

#include <algorithm>
#include <cmath>

#include "core/number_text.h"
#include "script/formula/variable_node.h"

namespace tavolin {

std::string FormatValue(long double value, ValueFormat format) {
    const auto decimals = std::min<unsigned>(static_cast<unsigned>(format.Decimals), ValueFormat::kMaxDecimals);
    const long double shown = format.Negate ? -value : value;
    std::string text = FormatFixed(shown, decimals);
    // A zero has no minus, but the place of the dropped one is not padded: it is one character narrower than the width.
    const bool droppedMinus = std::signbit(shown) && !text.starts_with('-');
    const auto width = static_cast<std::size_t>(format.Width);
    const std::size_t padding = width - std::min(width, text.size() + (droppedMinus ? 1 : 0));
    std::ranges::replace(text, '.', ',');
    if (padding != 0) text.insert(0, padding, ' ');
    return text;
}

bool HasNumber(const VariableNode& variable) {
    return variable.Type == VariableType::Number && (variable.Entered || variable.Formula);
}

std::string FormatValue(const VariableNode& variable, ValueFormat format) {
    if (HasNumber(variable)) {
        if (format.Decimals < 0) format.Decimals = variable.Decimals;
        return FormatValue(variable.Number, format);
    }
    std::string text = variable.Text;
    if (format.Width != 0) text.resize(static_cast<std::size_t>(format.Width), ' ');
    return text;
}

}  // namespace tavolin
