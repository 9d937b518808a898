#include "office/excel/xlsx/cell_text.h"

#include <array>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "core/number_text.h"
#include "core/text.h"
#include "office/ooxml/xml.h"

namespace tavolin {

namespace {

constexpr std::size_t kEscapeLength = 7;
constexpr int kShownDigits = 15;
/// Enough for the smallest and the largest double without an exponent.
constexpr std::size_t kLongestNumber = 400;

/// The character of the escape that the text starts with.
std::optional<char32_t> LeadingEscape(std::string_view text) {
    constexpr int kHex = 16;
    if (text.size() < kEscapeLength || !text.starts_with("_x") || text[kEscapeLength - 1] != '_') return std::nullopt;
    const char* const end = text.data() + kEscapeLength - 1;
    unsigned code = 0;
    return std::from_chars(text.data() + 2, end, code, kHex).ptr == end ? std::optional<char32_t>(code) : std::nullopt;
}

}  // namespace

std::string DecodeCellText(std::string_view stored) {
    std::string text;
    text.reserve(stored.size());
    while (!stored.empty()) {
        const std::optional<char32_t> escaped = LeadingEscape(stored);
        if (escaped) stored.remove_prefix(kEscapeLength);
        text += FromUnicode(escaped ? *escaped : TakeUtf8Character(stored)).value_or('?');
    }
    return text;
}

std::string EncodeCellText(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (; !text.empty(); text.remove_prefix(1)) {
        if (IsControl(text.front()) || LeadingEscape(text))
            escaped += fmt::format("_x{:04X}_", static_cast<int>(text.front()));
        else
            escaped += text.front();
    }
    return ToUtf8(escaped);
}

std::string ReadRichText(pugi::xml_node string) {
    std::string text;
    for (const pugi::xml_node child : string) {
        const std::string_view name = LocalName(child);
        if (name == "t" || name == "r") text += DecodeCellText((name == "t" ? child : Child(child, "t")).text().get());
    }
    return text;
}

std::optional<double> ParseStoredNumber(std::string_view stored) {
    stored = Trim(stored);
    double number = 0;
    const auto [end, error] = std::from_chars(stored.begin(), stored.end(), number);
    return error == std::errc() && end == stored.end() && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::string NumberAsText(double number) {
    // A stored -0 reads as the zero that it is.
    if (number == 0) number = 0;
    std::array<char, kLongestNumber> buffer;
    const auto write = [&](auto... format) {
        return std::string_view(buffer.begin(), std::to_chars(buffer.begin(), buffer.end(), number, format...).ptr);
    };
    std::string_view text = write(std::chars_format::fixed);
    if (std::ssize(text) > kShownDigits) {
        // A formula's result carries binary noise in its last digits.
        text = write(std::chars_format::general, kShownDigits);
        std::from_chars(text.begin(), text.end(), number);
        text = write(std::chars_format::fixed);
    }
    return LocalizeDecimalPoint(text);
}

}  // namespace tavolin
