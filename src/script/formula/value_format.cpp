#include "script/formula/value_format.h"

#include <algorithm>

#include "core/number_text.h"
#include "script/formula/variable_node.h"

namespace tavolin {

std::string FormatValue(long double value, ValueFormat format) {
    const auto decimals = std::min<unsigned>(static_cast<unsigned>(format.Decimals), ValueFormat::kMaxDecimals);
    std::string text = FormatFixed(format.Negate ? -value : value, decimals);
    const auto width = static_cast<std::size_t>(format.Width);
    const std::size_t padding = width - std::min(width, text.size());
    // The place of a dropped minus is not padded: such a zero is one character narrower than the width.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    std::ranges::replace(text, '.', ',');
    if (padding != 0) text.insert(0, padding, ' ');
    return text;
}

std::optional<long double> ReadTypedNumber(std::string_view input) {
    input.remove_prefix(std::min(input.find_first_not_of(' '), input.size()));
    std::string text(input.substr(0, input.find(' ')));
    for (char& character : text) {
        if (character == 'O' || character == 'o') {
            character = '0';
        } else if (character == 'l') {
            character = '1';
        }
    }
    return text.empty() ? 0.0L : ParseDecimal(text);
}

std::string FormatValue(const VariableNode& variable, ValueFormat format) {
    if (variable.Type == VariableType::Number && (variable.Entered || variable.Formula)) {
        if (format.Decimals < 0) format.Decimals = variable.Decimals;
        return FormatValue(variable.Number, format);
    }
    std::string text = variable.Text;
    if (format.Width != 0) text.resize(static_cast<std::size_t>(format.Width), ' ');
    return text;
}

}  // namespace tavolin
