#include "mkyear/procedures.h"

#include <charconv>

#include "mkyear/variables.h"

namespace tavolin::mkyear {
namespace {

constexpr std::size_t kMaxCaseValue = 179;
constexpr std::size_t kMaxNumeral = 79;

/// A number token where it reads back the same as a signed 16-bit value, else a numeric text.
Tokens ReadValue(SourceReader& in) {
    const std::string_view numeral = in.ReadDecimal();
    std::int16_t value = 0;
    const auto [end, error] = std::from_chars(numeral.data(), numeral.data() + numeral.size(), value);
    if (error == std::errc() && end == numeral.data() + numeral.size() && value >= 0)
        return Tokens() << Number{static_cast<std::size_t>(value)};
    return Tokens() << in.Checked(Text(Token::NumericText, numeral), kMaxNumeral);
}

Tokens AcceptValue(SourceReader& in) {
    return in.SeesNumeral() ? ReadValue(in) : Tokens();
}

Tokens ReadResetOperands(SourceReader& in) {
    Tokens out;
    if (in.SeesName()) out << in.ReadName();
    for (int count = 0; count < 2 && in.SeesNumeral(); ++count) out << in.ReadNumber();
    return out;
}

Tokens ReadSetOperands(SourceReader& in) {
    const Code variable = in.ReadName();
    in.Expect('=');
    return Tokens() << variable << ReadFormula(in);
}

Tokens ReadStepOperands(SourceReader& in) {
    return Tokens() << in.ReadName() << AcceptValue(in);
}

Tokens ReadCondition(SourceReader& in) {
    return Tokens() << ReadFormula(in);
}

Tokens ReadTarget(SourceReader& in) {
    return Tokens() << in.ReadName();
}

Tokens ReadNothing(SourceReader&) {
    return {};
}

struct Command {
    std::string_view Word;
    char Letter;
    Tokens (*ReadOperands)(SourceReader&);
};

constexpr Command kCommands[] = {
    {"reset", 'a', ReadResetOperands}, {"set", 'b', ReadSetOperands}, {"inc", 'c', ReadStepOperands},
    {"dec", 'd', ReadStepOperands},    {"if", 'e', ReadCondition},    {"case", 'f', ReadCaseValue},
    {"else", 'g', ReadNothing},        {"endif", 'h', ReadNothing},   {"enable", 'i', ReadTarget},
    {"disable", 'j', ReadTarget},      {"exec", 'k', ReadTarget},     {"return", 'l', AcceptValue},
};

Tokens ReadCommand(SourceReader& in) {
    for (const Command& command : kCommands) {
        if (in.Accept(command.Word))
            return Tokens() << Token::Statement << command.Letter << command.ReadOperands(in) << Token::StatementEnd;
    }
    in.FailExpected("a command");
}

std::optional<Code> AcceptProcedureName(SourceReader& in) {
    if (!in.SeesName() || in.Sees("boxes")) return std::nullopt;
    return in.ReadName();
}

Tokens ReadDefinition(SourceReader& in, Kind kind, std::optional<Code> name) {
    Tokens out;
    out << Token::Object << kind;
    if (name) out << *name;
    if (kind == Kind::ExitProcedure && in.Accept("boxes")) out << ReadNames(in, '(', ')').AsList(Kind::Box);
    return out << AcceptCommands(in) << Token::End;
}

}  // namespace

Tokens AcceptCommands(SourceReader& in) {
    if (!in.Sees('{')) return {};
    Entries commands;
    in.ReadEntries('{', '}', [&] {
        commands.Add() << ReadCommand(in);
        in.ExpectStatementEnd();
    });
    return commands.AsList(kCommandList);
}

Tokens ReadProcedure(SourceReader& in) {
    return ReadDefinition(in, Kind::Procedure, in.ReadName());
}

Tokens ReadInitProcedure(SourceReader& in) {
    return ReadDefinition(in, Kind::InitProcedure, AcceptProcedureName(in));
}

Tokens ReadExitProcedure(SourceReader& in) {
    return ReadDefinition(in, Kind::ExitProcedure, AcceptProcedureName(in));
}

Tokens ReadAttachedProcedure(SourceReader& in, Kind kind) {
    const std::optional<Code> name = AcceptProcedureName(in);
    return name && in.AtStatementEnd() ? Reference(kind, *name) : ReadDefinition(in, kind, name);
}

Tokens ReadCaseValue(SourceReader& in) {
    return in.SeesText() ? Tokens() << in.ReadText(kMaxCaseValue) : ReadValue(in);
}

Entries ReadNames(SourceReader& in, char open, char close) {
    Entries names;
    in.ReadEntries(open, close, [&] { names.Add() << in.ReadName(); });
    return names;
}

}  // namespace tavolin::mkyear
