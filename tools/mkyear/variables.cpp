#include "mkyear/variables.h"

#include <fmt/format.h>

namespace tavolin::mkyear {
namespace {

constexpr std::size_t kMaxValue = 4096;
constexpr std::size_t kMaxDecimals = 9;
constexpr std::string_view kPlaceholderLead = "@@";

/// Moves a placeholder, @@List[...], from the head of the source to the formula; false when there is none.
bool MovePlaceholder(SourceReader& in, std::string_view& source, Text& formula) {
    if (!source.starts_with(kPlaceholderLead)) return false;
    const std::string_view rest = source.substr(kPlaceholderLead.size());
    const std::size_t open = NameLength(rest);
    const std::size_t close = rest.find(']');
    if (open == 0 || close == std::string_view::npos || rest[open] != '[') return false;
    formula.Append(kPlaceholderLead);
    formula.Append(in.CodeOf(rest.substr(0, open)));
    formula.Append(rest.substr(open, close - open));
    source = rest.substr(close);
    return true;
}

Tokens ReadDecimals(SourceReader& in) {
    Tokens out;
    if (in.Accept(':')) out << Byte{static_cast<char>('0' + in.ReadNumber(kMaxDecimals).Value)};
    return out;
}

Text QuotedConstant(const SourceReader& in, std::string_view text) {
    if (text.find('"') != std::string_view::npos) in.Fail("a text value cannot hold a quote");
    return in.Checked(Text(Token::QuotedText, fmt::format("\"{}\"", text)), kMaxValue);
}

Text ReadNumericConstant(SourceReader& in) {
    return in.Checked(Text(Token::NumericText, in.ReadDecimal()), kMaxValue);
}

}  // namespace

Text ReadFormula(SourceReader& in) {
    Text formula(Token::FormulaText);
    bool quoted = false;
    for (std::string_view source = in.ReadRest(); !source.empty();) {
        if (MovePlaceholder(in, source, formula)) continue;
        if (const std::size_t length = quoted ? 0 : NameLength(source); length > 0) {
            formula.Append(in.CodeOf(source.substr(0, length)));
            source.remove_prefix(length);
            continue;
        }
        // The engine would take such a character for the start of a symbol code.
        if (!quoted && static_cast<unsigned char>(source.front()) >= 0x80)
            in.Fail(fmt::format("'{}' has no meaning in a formula", source.front()));
        quoted = quoted != (source.front() == '"');
        formula.Append(source.front() == '\t' ? " " : source.substr(0, 1));
        source.remove_prefix(1);
    }
    return in.Checked(formula, kMaxValue);
}

Tokens ReadNumberVariable(SourceReader& in) {
    const Code name = in.ReadName();
    Tokens options = ReadDecimals(in);
    if (in.Accept("width")) options << in.ReadNumber();
    const Text value = in.Accept('=') ? ReadNumericConstant(in) : Text(Token::NumericText);
    return Tokens() << Token::Definition << name << value << options << Token::End;
}

Tokens ReadTextVariable(SourceReader& in) {
    return Tokens() << Token::Definition << in.ReadName() << QuotedConstant(in, in.Accept('=') ? in.ReadString() : "")
                    << Token::End;
}

Tokens ReadFormulaVariable(SourceReader& in) {
    const Code name = in.ReadName();
    const Tokens decimals = ReadDecimals(in);
    in.Expect('=');
    return Tokens() << Token::Definition << name << ReadFormula(in) << decimals << Token::End;
}

Tokens ReadAlias(SourceReader& in) {
    const Code name = in.ReadName();
    in.Expect('=');
    return Tokens() << Token::Definition << name << in.ReadName() << Token::End;
}

Tokens ReadAssignment(SourceReader& in) {
    const Code name = in.ReadName();
    in.Expect('=');
    const Text value = in.SeesText() ? QuotedConstant(in, in.ReadString()) : ReadNumericConstant(in);
    return Tokens() << Token::Assignment << name << value << Token::End;
}

}  // namespace tavolin::mkyear
