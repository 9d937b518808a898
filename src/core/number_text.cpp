#include "core/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/decimal_rounding.h"
#include "core/short_decimal.h"
#include "core/text.h"

namespace tavolin {
namespace {

template <typename Number>
std::optional<Number> ParseWhole(std::string_view text) {
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

/// A negative value that rounds to zero, or -0 itself, is written as the zero that it shows.
void DropSignOfZero(std::string& text) {
    if (text.starts_with('-') && text.find_first_not_of("0.", 1) == std::string::npos) text.erase(0, 1);
}

std::string ExchangeMark(std::string_view text, char from, char to) {
    std::string result(text);
    std::replace(result.begin(), std::ranges::find(result, to), from, to);
    return result;
}

}  // namespace

std::size_t NumericPrefixLength(std::string_view text) {
    return std::min(text.find_first_not_of("0123456789-."), text.size());
}

std::optional<double> TextToNumber(std::string_view text) {
    const std::string_view run = text.substr(0, NumericPrefixLength(text));
    const std::size_t firstDigit = run.starts_with('-') ? 1 : 0;
    if (run.size() <= firstDigit || !IsDigit(run[firstDigit])) return std::nullopt;
    return ParseWhole<double>(run);
}

std::optional<int> ParseInteger(std::string_view text) {
    return ParseWhole<int>(text);
}

int LeadingInteger(std::string_view text) {
    text = TrimLeft(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    long long value = 0;
    for (std::size_t i = 0; i < text.size() && IsDigit(text[i]); ++i) {
        value = std::min<long long>(value * 10 + (text[i] - '0'), std::numeric_limits<int>::max());
    }
    return static_cast<int>(negative ? -value : value);
}

std::optional<long double> ParseDecimal(std::string_view text) {
    if (const std::optional<long double> everyday = ParseShortDecimal(text)) return everyday;
    const std::optional<long double> value = ParseWhole<long double>(NormalizeDecimalComma(text));
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string FormatFixed(long double value, unsigned decimals) {
    if (std::optional<std::string> everyday = FormatShortDecimal(value, decimals)) {
        DropSignOfZero(*everyday);
        return std::move(*everyday);
    }
    // The library would settle a half by the binary value, ties to even; the real is rounded by our rule first.
    if (const long double rounded = RoundDecimals(value, decimals); std::isfinite(rounded)) value = rounded;
    std::string text(std::numeric_limits<long double>::max_exponent10 + std::size_t{decimals} + 3, '\0');
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed,
                                       static_cast<int>(decimals));
    std::string fixed(text.data(), written.ptr);
    DropSignOfZero(fixed);
    return fixed;
}

std::string LocalizeDecimalPoint(std::string_view text) {
    return ExchangeMark(text, '.', ',');
}

std::string NormalizeDecimalComma(std::string_view text) {
    return ExchangeMark(text, ',', '.');
}

std::string InsertThousandSeparators(std::string_view text, int width) {
    std::string result(text);
    if (width <= 0) return result;

    const int start = text.size() < 2 || IsDigit(text.front()) ? 0 : 1;
    const auto comma = static_cast<int>(std::min(text.find(','), text.size()));
    const int separators = (comma - start - 1) / 3;
    if (std::ssize(text) + separators <= width) {
        for (int at = comma - 3; at > start; at -= 3) result.insert(at, 1, '.');
    }
    return PadLeft(result, width);
}

std::string FormatDecimal(long double value, int precision, bool negate) {
    return LocalizeDecimalPoint(FormatFixed(negate ? -value : value, std::max(precision, 0)));
}

std::string ToggleSign(std::string_view text, bool keepWithPlus) {
    if (text.empty()) return {};
    if (text.front() == '-') return std::string(keepWithPlus ? "+" : "").append(text.substr(1));
    if (text.front() == '+') text.remove_prefix(1);
    return std::string("-").append(text);
}

int WidthWithSeparators(int digits) {
    constexpr int kMaxSeparators = 19;
    return digits < 4 ? digits : digits + std::min((digits - 1) / 3, kMaxSeparators);
}

int RoundUpLineWidth(int width) {
    constexpr int kStep = 5;
    constexpr int kMaxWidth = 1000;
    for (const int usual : {60, 70, 80}) {
        if (width < usual) return usual;
    }
    return (std::min(width, kMaxWidth) + kStep - 1) / kStep * kStep;
}

}  // namespace tavolin
