#include "mkyear/options.h"

#include "mkyear/procedures.h"

namespace tavolin::mkyear {
namespace {

constexpr std::size_t kMaxColor = 25;
constexpr std::size_t kMaxFrame = 9;
constexpr std::size_t kMaxLeftMargin = 178;
constexpr char kCaseLetter = 'f';
constexpr char kPrintLetter = 'r';

constexpr Keyword kPlainSwitches[] = {
    {"enabled", 'i'}, {"disabled", 'j'}, {"display", 's'}, {"input", 't'}, {"self", static_cast<char>(Kind::NameList)}};
constexpr Keyword kStepEvents[] = {{"next", 'c'}, {"previous", 'd'}};
constexpr Keyword kFormEvents[] = {{"open", 'p'}, {"goto", 'q'}, {"print", kPrintLetter}};

Byte ReadColor(SourceReader& in) {
    return {static_cast<char>('A' + in.ReadNumber(kMaxColor).Value)};
}

/// Name[:Name]
Tokens ReadNamePair(SourceReader& in) {
    Tokens out;
    out << in.ReadName();
    if (in.Accept(':')) out << in.ReadName();
    return out;
}

std::optional<Tokens> AcceptSwitch(SourceReader& in) {
    Tokens out;
    out << Token::Statement;
    if (const auto letter = in.AcceptOneOf(kPlainSwitches))
        out << *letter;
    else if (in.Accept("link"))
        out << Kind::Form << ReadNamePair(in);
    else if (in.Accept("redirect"))
        out << Kind::NameList << in.ReadName();
    else
        return std::nullopt;
    return out << Token::StatementEnd;
}

Tokens ReadCase(SourceReader& in) {
    const Tokens value = in.Accept("true") ? Tokens() : ReadCaseValue(in);
    in.Expect(':');
    const std::optional<Tokens> chosen = AcceptSwitch(in);
    if (!chosen) in.FailExpected("a switch");
    return Tokens() << kCaseLetter << value << *chosen;
}

Tokens ReadEventTarget(SourceReader& in, char letter) {
    if (!in.Accept("list")) return Tokens() << Kind::Form << in.ReadName();
    if (letter == kPrintLetter) return Tokens() << Kind::NameList << in.ReadName();
    return Tokens() << Kind::NameList << ReadNamePair(in);
}

}  // namespace

Tokens ReadCaption(SourceReader& in, std::size_t maxLength) {
    return Tokens() << Option::Caption << in.ReadText(maxLength) << Token::OptionEnd;
}

Tokens ReadColors(SourceReader& in) {
    Tokens out;
    out << Option::Color << ReadColor(in);
    if (in.SeesNumeral()) out << ReadColor(in);
    return out << Token::OptionEnd;
}

bool AcceptCaption(SourceReader& in, Tokens& out, std::size_t maxLength) {
    if (!in.SeesText()) return false;
    out << ReadCaption(in, maxLength);
    return true;
}

bool AcceptEvent(SourceReader& in, Tokens& out) {
    Tokens action;
    if (const auto step = in.AcceptOneOf(kStepEvents))
        action << *step;
    else if (const auto letter = in.AcceptOneOf(kFormEvents))
        action << *letter << ReadEventTarget(in, *letter);
    else
        return false;
    out << Option::Event << Token::Statement << action << Token::StatementEnd << Token::OptionEnd;
    return true;
}

bool AcceptSelect(SourceReader& in, Tokens& out) {
    const std::optional<Tokens> fallback = AcceptSwitch(in);
    if (!fallback) return false;
    out << Option::Select << *fallback;
    if (in.Accept("when")) {
        out << in.ReadName();
        in.ReadEntries('(', ')', [&] { out << ReadCase(in); });
    }
    out << Token::OptionEnd;
    return true;
}

bool AcceptHotkey(SourceReader& in, Tokens& out) {
    if (!in.Accept("hotkey")) return false;
    const std::string key = in.ReadString();
    if (key.size() != 1) in.Fail("a hotkey is one character");
    out << Option::Hotkey << Byte{key.front()} << Token::OptionEnd;
    return true;
}

bool AcceptMenuLine(SourceReader& in, Tokens& out) {
    if (!in.Accept("menus")) return false;
    out << Reference(Kind::MenuList, in.ReadName());
    return true;
}

bool AcceptLook(SourceReader& in, Tokens& out, std::size_t& leftMargin) {
    if (in.Accept("color")) {
        out << ReadColors(in);
    } else if (in.Accept("frame")) {
        out << Option::Frame << Byte{static_cast<char>('0' + in.ReadNumber(kMaxFrame).Value)};
        out << (in.SeesNumeral() ? ReadColors(in) : Tokens()) << Token::OptionEnd;
    } else if (in.Accept("margin")) {
        leftMargin = in.ReadNumber(kMaxLeftMargin).Value;
        out << Option::Margin << Number{leftMargin};
        if (in.SeesNumeral()) out << in.ReadNumber();
        out << Token::OptionEnd;
    } else {
        return false;
    }
    return true;
}

}  // namespace tavolin::mkyear
