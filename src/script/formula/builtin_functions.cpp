#include "script/formula/builtin_functions.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <type_traits>

#include <fmt/format.h>

#include "core/clock.h"
#include "core/date_value.h"
#include "core/decimal_rounding.h"
#include "core/number_text.h"
#include "core/text.h"
#include "script/formula/date_spans.h"
#include "script/formula/formula_failure.h"
#include "script/formula/formula_host.h"
#include "script/formula/value_stack.h"

namespace tavolin {
namespace {

using Number = long double;
using Text = std::string;
using Sources = const FormulaSources&;

/// Toward zero, as the decimal number reads: (0,53 - 0,52) * 100 is 1. What an integer cannot hold becomes 0, which is
/// neither a date nor a field.
int Whole(const DecimalReal& value) {
    constexpr Number kLimit = 0x1p31L;
    const Number whole = TruncateAsDecimal(value);
    return std::fabs(whole) < kLimit ? static_cast<int>(whole) : 0;
}

TDateValue Date(std::string_view text) {
    return TDateValue::Parse(text);
}

Number DayNumber(std::string_view text) {
    return Date(text).DayNumber();
}

Text DateOfDay(DecimalReal dayNumber) {
    return TDateValue(Whole(dayNumber)).Format();
}

Text ShortDate(const Text& text) {
    constexpr int kCentury = 100;
    const TDateValue date = Date(text);
    return fmt::format("{:02}{:02}{:02}", date.Day(), date.Month(), date.Year() % kCentury);
}

Text FromDate(const Text& a, const Text& b, const Text& c) {
    return Date(b) <= Date(a) && Date(a) <= Date(c) ? c : b;
}

Text ToDate(const Text& a, const Text& b, const Text& c, const Text& d) {
    return Date(b) >= Date(a) && Date(b) >= Date(c) && Date(b) <= Date(d) ? b : d;
}

DecimalReal CountryNumber(Sources sources, const Text& name, Number /*unused*/) {
    if (!sources.Countries || !sources.Countries->IsCountry()) {
        throw FormulaFailure{Error::InvalidName, FormulaMessage::Unspecified};
    }
    return sources.Countries->GetCountryNumber(name).value_or(DecimalReal{});
}

std::optional<Text> ListField(Sources sources, const Text& list, const Text& key, const DecimalReal& keyField,
                              const DecimalReal& field) {
    const Symbol code = SymbolCode(list);
    if (!sources.Host.HasTextList(code)) throw FormulaFailure{Error::InvalidName, FormulaMessage::WrongVariableType};
    return sources.Host.LookupListField(code, key, static_cast<std::int16_t>(Whole(field)),
                                        static_cast<std::int16_t>(Whole(keyField)));
}

Text ListText(Sources sources, const Text& list, const Text& key, DecimalReal keyField, DecimalReal field,
              const Text& otherwise) {
    return ListField(sources, list, key, keyField, field).value_or(otherwise);
}

Number ListNumber(Sources sources, const Text& list, const Text& key, DecimalReal keyField, DecimalReal field,
                  Number otherwise) {
    const Text text = ListField(sources, list, key, keyField, field).value_or("");
    // TextToNumber decides what is a number, but its double would cost a rate such as 24.95 its last bits.
    return TextToNumber(text) ? ParseDecimal(text.substr(0, NumericPrefixLength(text))).value_or(otherwise) : otherwise;
}

Text ScriptFileText(Sources sources, const Text& a, const Text& b, const Text& c) {
    return sources.Host.GetScriptFileValue(a, b, c);
}

/// The year's description writes numbers with a decimal comma. A point may be meant to group thousands, so it is
/// refused rather than guessed at.
Number ScriptFileNumber(Sources sources, const Text& a, const Text& b, const Text& c) {
    const Text text = ScriptFileText(sources, a, b, c);
    const std::optional<Number> number = ParseDecimal(Trim(text));
    if (!number || text.find('.') != Text::npos) throw FormulaFailure{Error::InvalidValue};
    return *number;
}

template <typename Value>
constexpr VariableType kTypeOf =
    std::is_arithmetic_v<Value> || std::is_same_v<Value, DecimalReal> ? VariableType::Number : VariableType::Text;

/// A function that takes a `DecimalReal` decides with its argument's reach; any other number function gives a result
/// that may lie as far from its decimal as the farthest of its arguments.
template <typename Value>
auto Pop(ValueStack& stack, double& reach) {
    if constexpr (kTypeOf<Value> == VariableType::Number) {
        const DecimalReal number = stack.PopNumber();
        reach = std::max(reach, number.Reach);
        if constexpr (std::is_same_v<Value, DecimalReal>) {
            return number;
        } else {
            return number.Value;
        }
    } else {
        return stack.PopText();
    }
}

/// A function that gives a `DecimalReal` says itself how far its result may lie from its decimal.
template <typename Result>
void PushResult(ValueStack& stack, Result result, double reach) {
    if constexpr (std::is_same_v<Result, DecimalReal>) {
        stack.Push(result);
    } else if constexpr (kTypeOf<Result> == VariableType::Number) {
        const auto value = static_cast<long double>(result);
        stack.Push(DecimalReal{value, std::max(reach, static_cast<double>(std::fabs(value)))});
    } else {
        stack.Push(std::move(result));
    }
}

template <auto Function, typename... Arguments>
void Call(ValueStack& stack, Sources sources) {
    double reach = 0;
    // Only braces fix the order of the pops.
    const std::tuple<std::decay_t<Arguments>...> arguments{Pop<std::decay_t<Arguments>>(stack, reach)...};
    if constexpr (std::is_invocable_v<decltype(Function), Arguments...>) {
        PushResult(stack, std::apply(Function, arguments), reach);
    } else {
        PushResult(stack, std::apply([&](Arguments... values) { return Function(sources, values...); }, arguments),
                   reach);
    }
}

template <auto Function, typename Result, typename... Arguments>
constexpr FunctionRow Describe(std::string_view name, Result (*)(Arguments...)) {
    return {name, kTypeOf<Result>, sizeof...(Arguments), {kTypeOf<Arguments>...}, Call<Function, Arguments...>};
}

template <auto Function, typename Result, typename... Arguments>
constexpr FunctionRow Describe(std::string_view name, Result (*)(Sources, Arguments...)) {
    return Describe<Function>(name, static_cast<Result (*)(Arguments...)>(nullptr));
}

/// The types that formulas are checked against are read off the function's own signature.
template <auto Function>
constexpr FunctionRow Row(std::string_view name) {
    return Describe<Function>(name, +Function);
}

constexpr std::array kFunctions = {
    Row<[](Number a) { return std::fabs(a); }>("ABS"),
    // Two numbers that stand for the same decimal may be taken either way: the result stands for it too.
    Row<[](Number a, Number b) { return b < a ? a : b; }>("MAX"),
    Row<[](Number a, Number b) { return b <= a ? b : a; }>("MIN"),
    // A whole number stands for itself, however far its argument reached.
    Row<[](DecimalReal a) { return AsRead(RoundDecimals(a, 0)); }>("ROUND"),
    Row<[](DecimalReal a) { return AsRead(FloorAsDecimal(a)); }>("TRUNC"),
    Row<[](DecimalReal a) { return AsRead(TruncateAsDecimal(a)); }>("INT"),
    Row<[](DecimalReal a) { return FractionAsDecimal(a); }>("FRAC"),
    Row<[](const Text& a) { return a.size(); }>("LEN"),
    Row<[](const Text& a) { return UpperText(a.substr(0, 1)); }>("CAP"),
    Row<[] { return Clock::Now().Date.Format(); }>("DATE"),
    Row<DateOfDay>("DATE"),
    Row<[](DecimalReal a, DecimalReal b, DecimalReal c) {
        return TDateValue::FromParts(Whole(c), Whole(b), Whole(a)).Format();
    }>("DATE"),
    Row<[] { return Clock::Now().Date.DayNumber(); }>("DATENUM"),
    Row<[](const Text& a) { return DayNumber(a); }>("DATENUM"),
    Row<[](const Text& a) { return Date(a).Day(); }>("DAY"),
    Row<[](const Text& a, const Text& b) { return DayNumber(b) - DayNumber(a); }>("DAYS"),
    Row<[](const Text& a) { return Date(a).Month(); }>("MONTH"),
    Row<[](const Text& a, const Text& b) { return MonthsBetween(Date(a), Date(b)); }>("MONTHS"),
    Row<[](const Text& a) { return Date(a).Year(); }>("YEAR"),
    Row<[](const Text& a, const Text& b) { return YearsBetween(Date(a), Date(b)); }>("YEARS"),
    Row<[](const Text& a, const Text& b) { return Days360(Date(a), Date(b)); }>("DAYS360"),
    Row<FromDate>("FROMDATE"),
    Row<ToDate>("TODATE"),
    Row<[](const Text& a, const Text& b) { return a.empty() ? b : a; }>("BLANKDATE"),
    // A day number is whole, and so exact.
    Row<[](const Text& a, DecimalReal days) { return DateOfDay(DecimalReal{DayNumber(a)} + days); }>("INCDATE"),
    Row<[](const Text& a, const Text& b) { return Date(b) < Date(a) ? Date(a).Format() : b; }>("MAXDATE"),
    Row<[](const Text& a, const Text& b) { return Date(a) < Date(b) ? Date(a).Format() : b; }>("MINDATE"),
    Row<CountryNumber>("LANDVAL"),
    Row<ShortDate>("DDMMYY"),
    Row<ListNumber>("LISTVALNUM"),
    Row<ListText>("LISTVALSTR"),
    Row<[](DecimalReal a, const Text& b, const Text& c) { return IsZeroAsDecimal(a) ? c : b; }>("STRVALG"),
    Row<[](DecimalReal a, DecimalReal b, DecimalReal c) { return IsZeroAsDecimal(a) ? c : b; }>("NUMVALG"),
    Row<ScriptFileNumber>("XMLVALNUM"),
    Row<ScriptFileText>("XMLVALSTR"),
};

}  // namespace

std::span<const FunctionRow> FunctionTable() {
    return kFunctions;
}

std::optional<std::size_t> FindFunction(Symbol name, std::size_t argumentCount) {
    static const auto names = [] {
        std::array<Symbol, kFunctions.size()> codes{};
        std::ranges::transform(kFunctions, codes.begin(), SymbolCode, &FunctionRow::Name);
        return codes;
    }();
    for (std::size_t row = 0; row < names.size(); ++row) {
        if (names[row] == name && kFunctions[row].ArgumentCount == argumentCount) return row;
    }
    return std::nullopt;
}

}  // namespace tavolin
