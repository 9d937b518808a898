#include "office/word/tables/table_value.h"

#include <algorithm>

#include "core/number_text.h"
#include "core/text.h"
#include "eval/expression/tokens.h"
#include "eval/parser_info.h"
#include "office/word/text/line_codes.h"

namespace tavolin {

namespace {

bool IsNumber(std::string_view text) {
    return IsNumberStart(text) && text.find_first_not_of("0123456789.,", 1) == std::string_view::npos &&
           ParseDecimal(text);
}

std::size_t PrefixLength(std::string_view line) {
    if (!line.starts_with(kFormLead)) return 0;
    const std::size_t end = line.find('X');
    return end == std::string_view::npos ? line.size() : end + 1;
}

}  // namespace

void TableValue::AddText(std::string_view text) {
    if (!text.empty()) DoAdd(text, AddMode::Append);
}

void TableValue::AddNumber(std::string_view text) {
    text = Trim(text);
    if (!fFirstNumber) fFirstNumber = Span{Lines().empty() ? 0 : Lines().front().Text.size(), text.size()};
    DoAdd(text, AddMode::Append);
}

void TableValue::Finish() {
    if (Lines().size() != 1) return;
    std::string& line = Lines().front().Text;
    const std::size_t prefixLength = PrefixLength(line);
    const std::optional<Span> number = FindNumber(line, prefixLength);
    if (!number) return;

    const std::string digits = line.substr(number->Begin, number->Length);
    fNumber = ParseDecimal(digits).value_or(0);
    fBeforeNumber = EmphasisCodes(std::string_view(line).substr(0, prefixLength));
    fAfterNumber = line.substr(number->Begin + number->Length);
    line = Compose(digits);
}

std::string TableValue::SumText(const DecimalReal& sum) const {
    return ShownText(sum, Format().Negate);
}

OutputLine TableValue::LineWith(const DecimalReal& number) const {
    return {Compose(ShownText(number, false)), nullptr};
}

/// Decimals below 0 write none, as in the templates' calculations, and the half is decided there too: by the decimal
/// number that the real stands for, not by the real.
std::string TableValue::ShownText(const DecimalReal& number, bool negate) const {
    const int decimals = std::max(Format().Decimals, 0);
    return FormatDecimal(RoundedForText(number, decimals), decimals, negate);
}

std::optional<TableValue::Span> TableValue::FindNumber(std::string_view line, std::size_t from) const {
    const std::string_view rest = TrimLeft(line.substr(from));
    const std::size_t begin = line.size() - rest.size();
    if (IsNumber(TrimRight(rest))) return Span{begin, TrimRight(rest).size()};
    if (fFirstNumber && fFirstNumber->Begin >= from && fFirstNumber->Begin <= begin) return fFirstNumber;
    return std::nullopt;
}

std::string TableValue::Compose(std::string_view digits) const {
    const bool hasPoint = digits.find('.') != std::string_view::npos;
    return fBeforeNumber + InsertThousandSeparators(digits, hasPoint ? 0 : Format().Length) + fAfterNumber;
}

}  // namespace tavolin
