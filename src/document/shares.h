#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/date_value.h"
#include "core/decimal_rounding.h"

namespace tavolin {

/// The number at the start of a text, with either decimal mark. Nothing when there is none, or when it goes on with a
/// second mark as "1.234,50" does, which would else be read a thousand times too small.
std::optional<long double> ParseAmount(std::string_view text);

/// Shares out an amount at a number of decimals, given the exact share of each part; the shares add up to `whole`.
/// Each part gets its share cut toward zero, and the units that the parts then lack of the rounded whole go one each
/// to the parts that lost the most by the cut, the later part first when two lost as much. So the parts add up to the
/// rounded whole exactly, and none is a unit or more away from its exact share. Whole units and ties are decided as
/// the decimal numbers that the shares were calculated from read.
std::vector<long double> SplitAmount(long double whole, std::span<const DecimalReal> shares, unsigned decimals);

}  // namespace tavolin
