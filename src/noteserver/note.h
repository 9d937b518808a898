#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/date_value.h"
#include "noteserver/amount.h"

namespace tavolin {

/// The years that a line's dates may have: those of four digits.
inline constexpr int kFirstLineYear = 1000;
inline constexpr int kLastLineYear = 9999;

struct AmountLine {
    std::string Text;
    Amount Value = 0;
    DateRange Period;
    std::string Country = "00";

    bool operator==(const AmountLine&) const = default;
};

struct Note {
    /// The client, internal use and the tax authority, in the order of `note_api::Audience`.
    static constexpr std::size_t kAudienceCount = 3;

    std::string VarName;
    std::string DanishText;
    std::string ForeignText;
    std::array<bool, kAudienceCount> Audiences = {true, true, true};
    std::vector<AmountLine> Lines;

    bool IsEmpty() const { return DanishText.empty() && ForeignText.empty() && Lines.empty(); }
    bool operator==(const Note&) const = default;
};

/// Reads exactly "dd.mm.yyyy", of a day that exists. An empty text is an open end: no date, but no failure.
std::optional<TDateValue> ParseLineDate(std::string_view text);

/// What each line contributes to a tax year. The shares add up to what the document puts into the field.
std::vector<Amount> YearShares(std::span<const AmountLine> lines, int year);
Amount YearTotal(std::span<const AmountLine> lines, int year);

}  // namespace tavolin
