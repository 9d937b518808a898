#include "mkyear/objects.h"

#include "mkyear/options.h"
#include "mkyear/procedures.h"

namespace tavolin::mkyear {
namespace {

constexpr std::size_t kMaxListEntry = 256;
constexpr std::size_t kMaxBoxCaption = 79;
constexpr std::size_t kMaxBoxLine = 179;

constexpr Keyword kSignals[] = {{"cancel", '0'}, {"ok", '1'}, {"yes", '2'}, {"no", '3'}};

Tokens ReadHead(SourceReader& in, Kind kind) {
    return Tokens() << Token::Object << kind << in.ReadName();
}

Tokens ReadListOfNames(SourceReader& in, Kind kind, Kind memberKind) {
    Tokens out = ReadHead(in, kind);
    while (AcceptMenuLine(in, out) || AcceptSelect(in, out)) {
    }
    return out << ReadNames(in, '{', '}').AsList(memberKind) << Token::End;
}

}  // namespace

Tokens ReadTextList(SourceReader& in) {
    Tokens out = ReadHead(in, Kind::TextList);
    if (in.Sees('{')) {
        Entries texts;
        in.ReadEntries('{', '}', [&] { texts.Add() << in.ReadText(kMaxListEntry); });
        out << texts.AsList(kLineList);
    }
    return out << Token::End;
}

Tokens ReadMenuList(SourceReader& in) {
    return ReadListOfNames(in, Kind::MenuList, Kind::Menu);
}

Tokens ReadNameList(SourceReader& in) {
    return ReadListOfNames(in, Kind::NameList, Kind::Form);
}

Tokens ReadMenuItem(SourceReader& in) {
    Tokens out = ReadHead(in, Kind::MenuItem);
    out << ReadCaption(in);
    while (AcceptEvent(in, out) || AcceptSelect(in, out) || AcceptHotkey(in, out)) {
    }
    return out << AcceptCommands(in) << Token::End;
}

Tokens ReadMenu(SourceReader& in) {
    Tokens out = ReadHead(in, Kind::Menu);
    out << ReadCaption(in);
    AcceptHotkey(in, out);
    if (in.Sees('{')) {
        Entries items;
        in.ReadEntries('{', '}', [&] {
            const Kind kind = in.Accept("menu") ? Kind::Menu : Kind::MenuItem;
            items.Add() << Reference(kind, in.ReadName());
        });
        out << items.AsList(Kind::MenuItem);
    }
    return out << Token::End;
}

Tokens ReadButton(SourceReader& in) {
    Tokens out = ReadHead(in, Kind::Button);
    const std::optional<char> signal = in.AcceptOneOf(kSignals);
    if (!signal) in.FailExpected("cancel, ok, yes or no");
    out << Byte{*signal};
    while (AcceptCaption(in, out, kMaxBoxCaption) || AcceptEvent(in, out)) {
    }
    return out << AcceptCommands(in) << Token::End;
}

Tokens ReadBox(SourceReader& in) {
    Tokens out = ReadHead(in, Kind::Box);
    std::size_t leftMargin = 0;
    while (AcceptCaption(in, out, kMaxBoxCaption) || AcceptLook(in, out, leftMargin)) {
    }

    Entries lines;
    Entries buttons;
    in.ReadEntries('{', '}', [&] {
        if (!in.Accept("buttons")) {
            lines.Add() << in.ReadText(kMaxBoxLine - leftMargin);
            return;
        }
        do {
            buttons.Add() << Reference(Kind::Button, in.ReadName());
        } while (in.Accept(',') || in.SeesName());
    });
    return out << lines.AsList(kLineList) << buttons.AsList(Kind::Button) << Token::End;
}

}  // namespace tavolin::mkyear
