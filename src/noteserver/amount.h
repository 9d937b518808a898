#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavolin {

/// An amount in whole øre, so that sums are exact.
using Amount = std::int64_t;

/// What crosses to the document.
double ToKroner(Amount amount);
/// The real nearest to the decimal number of kroner, to reckon with. A double misses that decimal by far more than the
/// tolerance with which a half is decided, so that a share of it could round half an øre the wrong way.
long double DecimalKroner(Amount amount);

/// "-1.234,50"
std::string FormatAmount(Amount amount);

/// Reads an optional sign, at most twelve digits and at most two decimals after a comma. Points may only group
/// thousands, so that "1.5" is refused rather than taken for 15.
std::optional<Amount> ParseNoteAmount(std::string_view text);

struct TypedNoteAmount {
    std::optional<Amount> Value;
    /// Why the text is no amount, with what to type instead; empty when it is one.
    std::string Refusal;
};

/// An amount as the user types it, read as an entry field reads one: "1.5" is 1,50 here.
TypedNoteAmount ReadTypedNoteAmount(std::string_view text);

}  // namespace tavolin
