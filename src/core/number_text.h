#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Numbers are shown the Danish way, whatever the process locale: "." groups thousands and "," is the decimal mark.

namespace tavolin {

/// The length of the run of digits, "-" and "." at the start of a text.
std::size_t NumericPrefixLength(std::string_view text);

/// The value of that run, with "." as the decimal mark; nothing when it is no number. A comma ends the run.
std::optional<double> TextToNumber(std::string_view text);

/// A whole text as a decimal integer with an optional sign.
std::optional<int> ParseInteger(std::string_view text);

/// The integer at the start of a text, after blanks and a sign; 0 when there is none. It saturates.
int LeadingInteger(std::string_view text);

/// A whole text as a finite number with an optional sign and exponent, and either "." or "," as the decimal mark.
std::optional<long double> ParseDecimal(std::string_view text);

/// The value rounded to the decimals, halves away from zero as its decimal text reads, with "." as the decimal mark.
/// It has no minus when every digit is 0.
std::string FormatFixed(long double value, unsigned decimals);

/// Turns each "." before the first "," into ",".
std::string LocalizeDecimalPoint(std::string_view text);

/// Turns each "," before the first "." into ".".
std::string NormalizeDecimalComma(std::string_view text);

/// Groups the digits before the comma, if that fits the width, and aligns right. A width of 0 changes nothing.
std::string InsertThousandSeparators(std::string_view text, int width);

/// The value with a decimal comma and no grouping. It has no minus when every digit is 0.
std::string FormatDecimal(long double value, int precision, bool negate = false);

/// Negates a number text. A removed minus leaves "+" when `keepWithPlus` is set.
std::string ToggleSign(std::string_view text, bool keepWithPlus = false);

/// The characters that so many digits take with their thousands separators.
int WidthWithSeparators(int digits);

/// The line width of a Word table that needs `width` characters: 60, 70, 80, then steps of 5 up to 1000.
int RoundUpLineWidth(int width);

}  // namespace tavolin
