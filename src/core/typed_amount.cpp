#include "core/typed_amount.h"

#include <algorithm>
#include <vector>

#include "core/encoding.h"
#include "core/number_text.h"
#include "core/text.h"

namespace tavolin {
namespace {

constexpr std::size_t kGroupSize = 3;
/// With this many decimals a point after one to three digits may as well be the decimal mark.
constexpr int kAmbiguousDecimals = 3;
constexpr char kNonBreakingSpace = '\xA0';

/// The number of a typed text, taken apart.
struct TypedParts {
    std::string_view Sign;
    /// The runs of digits before the decimal comma, between the separators.
    std::vector<std::string_view> Groups;
    char Separator = 0;
    bool MixedSeparators = false;
    bool HasComma = false;
    std::string_view Decimals;
    /// What follows the number.
    std::string_view Rest;
};

std::string_view TakeDigits(std::string_view& text) {
    const std::size_t length = std::min(text.find_first_not_of("0123456789"), text.size());
    const std::string_view digits = text.substr(0, length);
    text.remove_prefix(length);
    return digits;
}

TypedParts Split(std::string_view text) {
    TypedParts parts;
    if (text.starts_with('-') || text.starts_with('+')) {
        parts.Sign = text.substr(0, 1);
        text.remove_prefix(1);
    }
    parts.Groups.push_back(TakeDigits(text));
    while (text.size() > 1 && (text[0] == '.' || text[0] == ' ') && IsDigit(text[1])) {
        parts.MixedSeparators |= parts.Separator != 0 && parts.Separator != text[0];
        parts.Separator = text[0];
        text.remove_prefix(1);
        parts.Groups.push_back(TakeDigits(text));
    }
    if (text.starts_with(',')) {
        parts.HasComma = true;
        text.remove_prefix(1);
        parts.Decimals = TakeDigits(text);
    }
    parts.Rest = text;
    return parts;
}

/// Groups of thousands as the program writes them: one to three digits that do not begin with 0, then threes.
bool GroupsThousands(const std::vector<std::string_view>& groups) {
    const std::string_view lead = groups.front();
    if (lead.empty() || lead.size() > kGroupSize || lead.front() == '0') return false;
    return std::all_of(groups.begin() + 1, groups.end(),
                       [](std::string_view group) { return group.size() == kGroupSize; });
}

std::string Joined(const std::vector<std::string_view>& groups) {
    std::string digits;
    for (const std::string_view group : groups) digits += group;
    return digits;
}

std::string Plain(std::string_view sign, std::string_view whole, std::string_view decimals) {
    std::string text(sign);
    text += whole.empty() ? "0" : whole;
    if (!decimals.empty()) text.append(",").append(decimals);
    return text;
}

TypedAmount Uneven(std::string_view text) {
    return {TypedAmount::Reading::Unclear,
            {},
            "\"" + std::string(text) +
                "\" kan ikke læses som et beløb. Punktum og mellemrum deler tusinder i grupper af tre cifre, og komma "
                "står for decimalerne, fx 1.234.567,50."_dk};
}

TypedAmount NoAmount(std::string_view text, TypedAmount::Reading kind = TypedAmount::Reading::NoNumber) {
    return {kind, std::string(text),
            text.empty() ? std::string("Skriv beløbet, fx 1.234,50."_dk)
                         : "\"" + std::string(text) + "\" er ikke et beløb. Skriv det fx som 1.234,50."_dk};
}

/// A text that is no number is the caller's to refuse; so is one that goes on straight after its digits ("12x").
bool BeginsAsNumber(const TypedParts& parts) {
    const bool digits = !parts.Groups.front().empty() || parts.Groups.size() > 1 || !parts.Decimals.empty();
    return digits && (parts.Rest.empty() || parts.Rest.front() == ' ');
}

bool GoesOnLikeANumber(std::string_view rest) {
    rest = TrimLeft(rest);
    return !rest.empty() &&
           (IsDigit(rest.front()) || std::string_view("-+.,").find(rest.front()) != std::string_view::npos);
}

/// A text pasted from a statement groups its digits with non-breaking spaces.
std::string WithBlanks(std::string_view text) {
    std::string blanked(text);
    std::ranges::replace(blanked, kNonBreakingSpace, ' ');
    return blanked;
}

/// An accountant writes a negative amount in parentheses.
std::string WithMinusForParentheses(std::string_view text) {
    if (text.size() < 2 || !text.starts_with('(') || !text.ends_with(')')) return std::string(text);
    return std::string("-").append(text.substr(1, text.size() - 2));
}

/// The script would read "12e3" as 12000, and "lel", with its letters for digits, as 10.
bool ReadsWithExponent(std::string_view text) {
    const std::string_view word = text.substr(0, text.find(' '));
    return word.find_first_of("eE") != std::string_view::npos && ReadTypedNumber(word).has_value();
}

/// The digit that a letter typed for it stands for; any other character is itself.
char AsDigit(char typed) {
    if (typed == 'O' || typed == 'o') return '0';
    return typed == 'l' ? '1' : typed;
}

/// Letters typed for digits are read as digits in each word that holds nothing but digits, such letters, signs and
/// marks, so that "1O.OOO" is 10.000 but a word after the number stays as typed.
std::string WithLettersAsDigits(std::string digits) {
    for (std::size_t start = 0; start < digits.size();) {
        const std::size_t end = std::min(digits.find(' ', start), digits.size());
        const std::string_view word = std::string_view(digits).substr(start, end - start);
        if (word.find_first_not_of("0123456789Ool.,-+") == std::string_view::npos) {
            std::transform(digits.begin() + static_cast<std::ptrdiff_t>(start),
                           digits.begin() + static_cast<std::ptrdiff_t>(end),
                           digits.begin() + static_cast<std::ptrdiff_t>(start), AsDigit);
        }
        start = end + 1;
    }
    return digits;
}

}  // namespace

TypedAmount ReadTypedAmount(std::string_view typed, int decimals) {
    const std::string read = WithLettersAsDigits(WithMinusForParentheses(Trim(WithBlanks(typed))));
    const std::string_view text = read;
    const std::string_view shown = Trim(typed);
    const TypedParts parts = Split(text);
    if (!BeginsAsNumber(parts)) {
        if (ReadsWithExponent(text)) return NoAmount(shown, TypedAmount::Reading::Exponent);
        // Such a number is read up to the first blank, so what goes on like a number after it would be left out.
        const std::size_t blank = text.find(' ');
        const bool leavesOut =
            !parts.Groups.front().empty() && blank != std::string_view::npos && GoesOnLikeANumber(text.substr(blank));
        return leavesOut ? Uneven(shown) : NoAmount(shown);
    }
    if (GoesOnLikeANumber(parts.Rest) || parts.MixedSeparators) return Uneven(shown);

    const std::vector<std::string_view>& groups = parts.Groups;
    if (groups.size() == 1) return {TypedAmount::Reading::Number, Plain(parts.Sign, groups.front(), parts.Decimals)};
    const bool pointOrThousands = parts.Separator == '.' && groups.size() == 2 && !parts.HasComma;
    if (pointOrThousands && !GroupsThousands(groups)) {
        return {TypedAmount::Reading::Number, Plain(parts.Sign, groups[0], groups[1])};
    }
    if (!GroupsThousands(groups)) return Uneven(shown);
    if (pointOrThousands && decimals >= kAmbiguousDecimals) {
        const std::string asThousands = Plain(parts.Sign, Joined(groups), {});
        const std::string asDecimals = Plain(parts.Sign, groups[0], groups[1]);
        return {TypedAmount::Reading::Unclear,
                {},
                "\"" + std::string(shown) + "\" kan læses som både "_dk + asThousands + " og " + asDecimals +
                    ". Skriv " + asThousands + " eller " + asDecimals + "."};
    }
    return {TypedAmount::Reading::Number, Plain(parts.Sign, Joined(groups), parts.Decimals)};
}

std::optional<long double> ReadTypedNumber(std::string_view input) {
    input.remove_prefix(std::min(input.find_first_not_of(' '), input.size()));
    std::string text(input.substr(0, input.find(' ')));
    std::ranges::transform(text, text.begin(), AsDigit);
    return text.empty() ? 0.0L : ParseDecimal(text);
}

}  // namespace tavolin
