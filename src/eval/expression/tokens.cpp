#include "eval/expression/tokens.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/number_text.h"
#include "core/text.h"
#include "core/text_scan.h"

namespace tavolin {
namespace {

constexpr std::size_t kMaxNameLength = 63;

struct Spelling {
    std::string_view Text;
    TemplateToken Token;
};

/// A spelling stands before those that are its beginning.
constexpr Spelling kSpellings[] = {
    {"+", TemplateToken::Plus},   {"-", TemplateToken::Minus},           {"*", TemplateToken::Times},
    {"/", TemplateToken::Divide}, {"(", TemplateToken::LeftParenthesis}, {")", TemplateToken::RightParenthesis},
    {"=", TemplateToken::Equal},  {"<>", TemplateToken::NotEqual},       {"<=", TemplateToken::LessOrEqual},
    {"<", TemplateToken::Less},   {">=", TemplateToken::GreaterOrEqual}, {">", TemplateToken::Greater},
    {"NOT", TemplateToken::Not},  {"AND", TemplateToken::And},           {"OR", TemplateToken::Or},
};

bool IsNameCharacter(char character) {
    return IsLetter(character) || IsDigit(character) || character == '.' || character == '[' || character == ']';
}

/// A word is no operator when it is only the beginning of a name.
bool StartsWithSpelling(std::string_view text, std::string_view spelling) {
    if (!StartsWithIgnoreCase(text, spelling)) return false;
    return !IsLetter(spelling.front()) || text.size() == spelling.size() || !IsNameCharacter(text[spelling.size()]);
}

bool TakeOneOf(std::string_view& text, std::string_view characters) {
    if (text.empty() || characters.find(text.front()) == std::string_view::npos) return false;
    text.remove_prefix(1);
    return true;
}

}  // namespace

TemplateToken ReadToken(std::string_view& text, char lead) {
    text = TrimLeft(text);
    if (text.empty() || text.front() == lead) return TemplateToken::End;
    for (const Spelling& spelling : kSpellings) {
        if (!StartsWithSpelling(text, spelling.Text)) continue;
        text = TrimLeft(text.substr(spelling.Text.size()));
        return spelling.Token;
    }
    return TemplateToken::OperandStart;
}

std::string_view ReadVariableName(std::string_view& text) {
    const std::string_view longest = text.substr(0, kMaxNameLength);
    const std::string_view name(longest.begin(), std::ranges::find_if_not(longest, IsNameCharacter));
    text.remove_prefix(name.size());
    return name;
}

bool IsNumberStart(std::string_view text) {
    TakeOneOf(text, "+-");
    return !text.empty() && IsDigit(text.front());
}

std::optional<NumberLiteral> ParseNumber(std::string_view& text, char lead) {
    const std::string_view start = text;
    TakeOneOf(text, "+-");
    TakeDigits(text);
    const std::size_t restAfterWholePart = text.size();
    if (TakeOneOf(text, ",")) TakeDigits(text);
    if (TakeOneOf(text, "eE")) {
        TakeOneOf(text, "+-");
        TakeDigits(text);
    }

    if (std::string_view rest = text; ReadToken(rest, lead) == TemplateToken::OperandStart) return std::nullopt;
    const std::optional<long double> value = ParseDecimal(start.substr(0, start.size() - text.size()));
    if (!value) return std::nullopt;
    return NumberLiteral{*value, text.size() == restAfterWholePart};
}

int ToWholeNumber(const DecimalReal& number) {
    constexpr long double kNudge = 0.01L;
    constexpr long double kLeast = std::numeric_limits<int>::min();
    constexpr long double kGreatest = std::numeric_limits<int>::max();
    if (std::isnan(number.Value)) return 0;
    const DecimalReal nudged = number + AsRead(std::copysign(kNudge, number.Value));
    return static_cast<int>(std::clamp(TruncateAsDecimal(nudged), kLeast, kGreatest));
}

}  // namespace tavolin
