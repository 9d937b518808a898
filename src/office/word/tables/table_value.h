#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/decimal_rounding.h"
#include "eval/value.h"

namespace tavolin {

/// What the codes of a table cell give, for all documents together or for one of them.
class TableValue : public TValuex {
public:
    explicit TableValue(TParserInfo& context) : TValuex(context, {.Tabs = true}) {}

    /// A value code has given its output.
    bool Resolved = false;
    /// That of the person whom a per-document value belongs to.
    std::string TaxLiabilityText;

    /// Continues the only line, or adds one. An empty text adds nothing.
    void AddText(std::string_view text);
    /// Adds the text of a sum or of a number variable; a variable without a value has a blank one.
    void AddNumber(std::string_view text);
    /// Finds out whether the value is a number, and then groups and pads its digits. That is so when its only line
    /// starts with what `AddNumber` added or is nothing but a number, in either case after a "[...X" of line codes.
    void Finish();

    /// As it is shown: rounded to its decimals.
    std::optional<long double> Number() const { return fNumber; }
    /// A calculated number at the value's decimals, negated as its codes ask.
    std::string SumText(const DecimalReal& sum) const;
    /// The line of a value that is a number, with a calculated number in its place.
    OutputLine LineWith(const DecimalReal& number) const;

private:
    struct Span {
        std::size_t Begin = 0;
        std::size_t Length = 0;
    };

    std::optional<Span> FindNumber(std::string_view line, std::size_t from) const;
    std::string Compose(std::string_view digits) const;
    std::string ShownText(const DecimalReal& number, bool negate) const;

    std::optional<Span> fFirstNumber;
    std::optional<long double> fNumber;
    std::string fBeforeNumber;
    std::string fAfterNumber;
};

}  // namespace tavolin
