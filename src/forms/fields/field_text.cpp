#include "forms/fields/field_text.h"

#include <algorithm>

#include "core/number_text.h"
#include "core/text.h"
#include "script/objects/field_format.h"

namespace tavolin {
namespace {

constexpr int kLeastFormattedWidth = 5;
constexpr int kLeastCutWidth = 9;
constexpr std::string_view kMoreMark = "..";

bool IsPlainNumber(std::string_view text) {
    if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
    return text.find_first_not_of("0123456789,") == std::string_view::npos && std::ranges::count(text, ',') <= 1;
}

std::string WithSign(std::string_view value, const FieldFormat& format, bool negSign) {
    if (negSign || format.Kind != FieldKind::Number || !value.starts_with('-')) return std::string(value);
    return std::string("(").append(value.substr(1)).append(")");
}

}  // namespace

bool ShowsTurnedSign(std::string_view value, const FieldFormat& format) {
    return format.Negate && format.Kind == FieldKind::Number &&
           value.find_first_not_of("0, ") != std::string_view::npos;
}

std::string FormatEditing(std::string_view value, const FieldFormat& format, bool negSign) {
    if (ShowsTurnedSign(value, format)) return ToggleSign(value, true);
    return WithSign(value, format, negSign);
}

std::string FormatDisplay(std::string_view value, const FieldFormat& format, const DisplayOptions& options) {
    std::string text = WithSign(value, format, options.NegSign);
    if (text.empty() || options.Width < kLeastFormattedWidth) return text;

    const int width = options.Width - options.Reserved;
    if (width >= kLeastCutWidth && std::ssize(text) > width) {
        return text.substr(0, width - kMoreMark.size()).append(kMoreMark);
    }
    if (format.Kind == FieldKind::Number) {
        if (IsPlainNumber(value)) {
            const auto closingParenthesis = static_cast<int>(text.size() - value.size());
            const std::string grouped = InsertThousandSeparators(value, width - closingParenthesis);
            text = WithSign(TrimLeft(grouped), format, options.NegSign);
        }
        text = PadLeft(text, width);
    }
    if (options.ChoiceMark) text += kMoreMark;
    return text;
}

std::string NormalizeInput(std::string_view text, const FieldFormat& format) {
    text = Trim(text);
    if (format.Kind != FieldKind::Number || !text.starts_with('(') || !text.ends_with(')')) return std::string(text);
    return std::string("-").append(text.substr(1, text.size() - 2));
}

std::string JoinPastedLines(std::string text) {
    if (text.find('\n') != std::string::npos) std::ranges::replace_if(text, IsControl, ' ');
    return text;
}

std::size_t ContentLength(std::string_view text) {
    const std::size_t last = text.find_last_not_of('.');
    return last == std::string_view::npos ? 0 : last + 1;
}

}  // namespace tavolin
