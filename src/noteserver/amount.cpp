#include "noteserver/amount.h"

#include <algorithm>
#include <cstdlib>

#include "core/encoding.h"
#include "core/text.h"
#include "core/typed_amount.h"

namespace tavolin {
namespace {

constexpr Amount kOerePerKrone = 100;
constexpr std::size_t kDecimals = 2;
constexpr std::size_t kGroupSize = 3;
/// With the decimals, this is what a double carries to the document without loss.
constexpr std::size_t kMaxDigits = 12;

std::string Grouped(std::string digits) {
    for (std::size_t end = digits.size(); end > kGroupSize; end -= kGroupSize) digits.insert(end - kGroupSize, ".");
    return digits;
}

}  // namespace

double ToKroner(Amount amount) {
    return static_cast<double>(amount) / kOerePerKrone;
}

long double DecimalKroner(Amount amount) {
    return static_cast<long double>(amount) / kOerePerKrone;
}

std::string FormatAmount(Amount amount) {
    const auto [kroner, oere] = std::div(std::abs(amount), kOerePerKrone);
    return (amount < 0 ? "-" : "") + Grouped(std::to_string(kroner)) + (oere < 10 ? ",0" : ",") + std::to_string(oere);
}

std::optional<Amount> ParseNoteAmount(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);

    const std::string_view whole = text.substr(0, text.find(','));
    std::string decimals(text.substr(std::min(text.size(), whole.size() + 1)));
    const std::string digits = ReplaceAll(whole, ".", "");
    if (digits.empty() && decimals.empty()) return std::nullopt;
    if (digits.size() > kMaxDigits || decimals.size() > kDecimals) return std::nullopt;
    if (whole != digits && whole != Grouped(digits)) return std::nullopt;

    decimals.resize(kDecimals, '0');
    Amount amount = 0;
    for (const char digit : digits + decimals) {
        if (!IsDigit(digit)) return std::nullopt;
        amount = amount * 10 + (digit - '0');
    }
    return negative ? -amount : amount;
}

TypedNoteAmount ReadTypedNoteAmount(std::string_view text) {
    TypedAmount typed = ReadTypedAmount(text, kDecimals);
    if (!typed.Taken()) return {std::nullopt, std::move(typed.Refusal)};
    if (const std::optional<Amount> amount = ParseNoteAmount(typed.Text)) return {amount, {}};

    // The reader gives a number as a sign, digits and at most one decimal comma.
    const std::size_t comma = typed.Text.find(',');
    if (comma != std::string::npos && typed.Text.size() - comma - 1 > kDecimals) {
        return {std::nullopt, "Skriv beløbet med højst to decimaler, fx 1.234,50."_dk};
    }
    return {std::nullopt, "Skriv beløbet med højst tolv cifre før kommaet."_dk};
}

}  // namespace tavolin
