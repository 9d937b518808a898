#include <algorithm>
#include <cmath>
#include <compare>
#include <utility>

#include "core/decimal_rounding.h"
#include "core/number_text.h"
#include "core/text.h"
#include "eval/expression/tokens.h"
#include "eval/parser_info.h"
#include "eval/shorten_dates.h"
#include "eval/template_error.h"
#include "eval/value.h"

namespace tavolin {
namespace {

using enum TemplateToken;

constexpr int kMaxNesting = 64;
constexpr std::size_t kMaxParenthesisLength = 510;
constexpr std::string_view kArgumentTrace = "TValue::GetArg";

// OR binds like a product and AND like a sum; templates rely on it.
bool IsFactorOperator(TemplateToken token) {
    return token == Times || token == Divide || token == Or;
}

bool IsTermOperator(TemplateToken token) {
    return token == Plus || token == Minus || token == And;
}

bool IsComparison(TemplateToken token) {
    return token >= Equal && token <= LessOrEqual;
}

bool IsBinaryOperator(TemplateToken token) {
    return IsFactorOperator(token) || IsTermOperator(token) || IsComparison(token);
}

/// A number that was read lies within half a unit in its last place of its decimal.
DecimalReal Calculated(const Operand& operand) {
    return {operand.Number, std::max(operand.Reach, static_cast<double>(std::fabs(operand.Number)))};
}

/// Two amounts that stand for the same decimal number are equal, though their reals differ by a hair. Infinities and
/// not-a-number stand for no decimal, and compare as reals.
std::partial_ordering NumberOrder(const Operand& left, const Operand& right) {
    if (!std::isfinite(left.Number) || !std::isfinite(right.Number)) return left.Number <=> right.Number;
    return CompareAsDecimal(Calculated(left), Calculated(right)) <=> 0;
}

bool Compare(const Operand& left, TemplateToken comparison, const Operand& right) {
    const std::partial_ordering order =
        left.IsNumber && right.IsNumber ? NumberOrder(left, right) : left.Text <=> right.Text;
    switch (comparison) {
        case Equal: return order == 0;
        case NotEqual: return order != 0;
        case Greater: return order > 0;
        case GreaterOrEqual: return order >= 0;
        case Less: return order < 0;
        default: return order <= 0;
    }
}

DecimalReal Calculate(const DecimalReal& left, TemplateToken operation, const DecimalReal& right) {
    switch (operation) {
        case Plus: return left + right;
        case Minus: return left - right;
        case Times: return left * right;
        case And: return AsRead(!IsZeroAsDecimal(left) && !IsZeroAsDecimal(right));
        case Or: return AsRead(!IsZeroAsDecimal(left) || !IsZeroAsDecimal(right));
        default:
            if (IsZeroAsDecimal(right)) throw ETavoExcpt(Error::Unspecified, "Division med nul", "TValue::Factor");
            return left / right;
    }
}

/// A calculated number is rounded as its decimal reads before it is written; a count of decimals below 0 writes none.
std::string NumberText(const Operand& operand, int decimals, bool negate = false) {
    const long double number =
        operand.Reach != 0 ? RoundedForText(Calculated(operand), std::max(decimals, 0)) : operand.Number;
    return FormatDecimal(number, decimals, negate);
}

/// Reads the operands and operators of one text; each pair of parentheses gets a reader of its own.
class ExpressionReader {
public:
    ExpressionReader(TValuex& value, std::string_view& text, int nesting = 0)
        : fValue(value), fText(text), fLead(value.Context().Lead()), fNesting(nesting) {}

    Operand GetVar(bool allCodes);
    Operand Expression();

private:
    void NextToken() { fToken = ReadToken(fText, fLead); }
    Operand NumberValue(const DecimalReal& number) const;
    Operand ReadLiteral();
    Operand LookUp(std::string_view name);
    void ApplyFormat(Operand& result) const;

    Operand GetArg();
    Operand GetNegatedArg();
    DecimalReal GetNumberArg(std::string_view trace);
    std::string_view ExtractParanthesis();
    DecimalReal Factor(DecimalReal product);
    DecimalReal Term(DecimalReal sum);

    TValuex& fValue;
    std::string_view& fText;
    char fLead;
    int fNesting;
    TemplateToken fToken = End;
};

Operand ExpressionReader::GetVar(bool allCodes) {
    const bool isLiteral = IsNumberStart(fText);
    if (!isLiteral && !fText.starts_with('(')) {
        // The codes select the document and the decimals, so they are read before the variable is.
        const std::string_view name = ReadVariableName(fText);
        fValue.GetVarFormat(fText, allCodes);
        return LookUp(name);
    }
    Operand result = isLiteral ? ReadLiteral() : Expression();
    fValue.GetVarFormat(fText, allCodes);
    ApplyFormat(result);
    return result;
}

Operand ExpressionReader::NumberValue(const DecimalReal& number) const {
    Operand result{.Number = number.Value, .IsNumber = true, .Reach = number.Reach};
    result.Text = NumberText(result, fValue.Format().Decimals);
    return result;
}

Operand ExpressionReader::ReadLiteral() {
    const std::optional<NumberLiteral> literal = ParseNumber(fText, fLead);
    if (!literal) RaiseTemplateError("Formatfejl i tal", "TValue::GetVar");
    return {.Number = literal->Value, .IsNumber = true};
}

Operand ExpressionReader::LookUp(std::string_view name) {
    TParserInfo& context = fValue.Context();
    if (EqualsIgnoreCase(name, "DOCNAME")) return {fValue.Document().DocumentName()};
    if (EqualsIgnoreCase(name, "VERSION")) return {fValue.Document().ProgramVersion()};
    if (EqualsIgnoreCase(name, "PAGENO")) return {std::to_string(context.PageNumber())};

    VariableText variable = context.GetVarValue(name, fValue.Format().Decimals, fValue.Format().Key);
    if (variable.Result != Error::None) RaiseValueNotFound(variable.Result, name, "TValue::GetVar");
    if (context.NotesWanted()) fValue.CheckNote(name);

    // The number is the one shown, rounded to the decimals. A variable without a value counts as 0.
    Operand result{.Text = std::move(variable.Text), .IsNumber = variable.IsNumber};
    if (std::string_view digits = TrimLeft(result.Text); result.IsNumber && IsNumberStart(digits)) {
        const std::optional<NumberLiteral> literal = ParseNumber(digits, fLead);
        result.IsNumber = literal.has_value();
        if (literal) result.Number = literal->Value;
    }
    return result;
}

void ExpressionReader::ApplyFormat(Operand& result) const {
    const FormatState& format = fValue.Format();
    if (result.IsNumber) {
        result.Text = NumberText(result, format.Decimals, format.Negate);
    } else if (format.Length >= 2) {
        result.Text = ShortenDates(Trim(result.Text), format.Length);
    }
}

/// An operator that cannot be applied, after a text or as a comparison after a calculation, is passed over.
Operand ExpressionReader::Expression() {
    Operand result = GetArg();
    do {
        NextToken();
        if (const TemplateToken comparison = fToken; IsComparison(comparison)) {
            result = NumberValue(AsRead(Compare(result, comparison, GetArg())));
            NextToken();
        }
        if (result.IsNumber && (IsFactorOperator(fToken) || IsTermOperator(fToken))) {
            result = NumberValue(Term(Factor(Calculated(result))));
        }
    } while (IsBinaryOperator(fToken));
    return result;
}

Operand ExpressionReader::GetArg() {
    switch (ReadToken(fText, fLead)) {
        case OperandStart: return GetVar(false);
        case Not: return GetNegatedArg();
        case LeftParenthesis: {
            if (fNesting == kMaxNesting) RaiseTemplateError("For mange paranteser inden i hinanden", kArgumentTrace);
            std::string_view inside = ExtractParanthesis();
            return ExpressionReader(fValue, inside, fNesting + 1).Expression();
        }
        case End: RaiseTemplateError("Uventet afslutning af linie", kArgumentTrace);
        case RightParenthesis: RaiseTemplateError("Højre parantes ulovlig på dette sted"_dk, kArgumentTrace);
        default: RaiseTemplateError("Binær operator ulovlig på dette sted"_dk, kArgumentTrace);
    }
}

Operand ExpressionReader::GetNegatedArg() {
    std::string_view ahead = fText;
    const TemplateToken next = ReadToken(ahead, fLead);
    if (next != OperandStart && next != LeftParenthesis && next != End) {
        RaiseTemplateError("Ulovlig sammensætning af operatorer"_dk, kArgumentTrace);
    }
    const Operand argument = GetArg();
    if (!argument.IsNumber) RaiseTemplateError("Logisk operation på tekst"_dk, kArgumentTrace);
    return NumberValue(AsRead(IsZeroAsDecimal(Calculated(argument))));
}

/// Also reads the token after the argument.
DecimalReal ExpressionReader::GetNumberArg(std::string_view trace) {
    const Operand argument = GetArg();
    if (!argument.IsNumber) RaiseTemplateError("Aritmetisk operation på tekst"_dk, trace);
    NextToken();
    return Calculated(argument);
}

/// Takes what follows a left parenthesis up to its partner, and gives the text between the two.
std::string_view ExpressionReader::ExtractParanthesis() {
    int open = 1;
    for (std::size_t at = 0; at < fText.size() && at <= kMaxParenthesisLength; ++at) {
        if (fText[at] == '(') ++open;
        if (fText[at] != ')' || --open > 0) continue;
        const std::string_view inside = fText.substr(0, at);
        fText = TrimLeft(fText.substr(at + 1));
        return inside;
    }
    RaiseTemplateError("Højreparantes mangler"_dk, "TValue::ExtractParanthesis");
}

DecimalReal ExpressionReader::Factor(DecimalReal product) {
    while (IsFactorOperator(fToken)) {
        const TemplateToken operation = fToken;
        product = Calculate(product, operation, GetNumberArg("TValue::Factor"));
    }
    return product;
}

DecimalReal ExpressionReader::Term(DecimalReal sum) {
    while (IsTermOperator(fToken)) {
        const TemplateToken operation = fToken;
        sum = Calculate(sum, operation, Factor(GetNumberArg("TValue::Term")));
    }
    return sum;
}

}  // namespace

Operand TValuex::GetVar(std::string_view& text) {
    Operand result = ExpressionReader(*this, text).GetVar(true);
    if (result.Text.size() > kMaxTextLength) result.Text.resize(kMaxTextLength);
    return result;
}

int TValuex::ResolveIntegerExpression(std::string_view& text) {
    const Operand result = ExpressionReader(*this, text).Expression();
    if (!result.IsNumber) RaiseTemplateError("Numerisk argument forventet", "TValue::ResolveIntegerExpression");
    return ToWholeNumber(Calculated(result));
}

}  // namespace tavolin
