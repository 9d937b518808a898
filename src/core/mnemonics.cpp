#include "core/mnemonics.h"

#include <array>

namespace tavolin {
namespace {

constexpr std::string_view kShared = "--";
constexpr unsigned kFirstInGrid = 0xA0;

/// The mnemonics from 0xA0 on, sixteen to a row, each followed by a blank.
constexpr std::string_view kGrid =
    "-0 !I c/ Pd ox Y= || SS -: Oc a+ << -| -6 Or -+ "
    "0+ +- 2+ 3+ -' my PI ** -, 1+ o+ >> 14 12 34 ?I "
    "A! A' A> A? A: AA AE C, E! E' E> E: I! I' I> I: "
    "D- N? O! O' O> O? O: *x O/ U! U' U> U: Y' TH ss "
    "a! a' a> a? a: aa ae c, e! e' e> e: i! i' i> i: "
    "d- n? o! o' o> o? o: */ o/ u! u' u> u: y' th y: ";

constexpr std::string_view MnemonicOf(unsigned byte) {
    if (byte == '#') return "Nb";
    if (byte < 0x80) return {};
    if (byte == 0x91) return "/0";
    if (byte == 0x92) return "/6";
    if (byte < kFirstInGrid) return kShared;
    return kGrid.substr(std::size_t{3} * (byte - kFirstInGrid), 2);
}

constexpr auto kCharOfDigraph = [] {
    std::array<std::array<char, 0x80>, 0x80> table{};
    for (auto& row : table) row.fill('?');
    for (unsigned byte = 0; byte <= 0xFF; ++byte) {
        const std::string_view pair = MnemonicOf(byte);
        if (!pair.empty() && pair != kShared) table[pair[0]][pair[1]] = static_cast<char>(byte);
    }
    return table;
}();

}  // namespace

std::string_view CharMnemonic(char character) {
    return MnemonicOf(static_cast<unsigned char>(character));
}

bool HasOwnMnemonic(char character) {
    const std::string_view pair = CharMnemonic(character);
    return !pair.empty() && pair != kShared;
}

char DigraphToChar(char first, char second) {
    const auto row = static_cast<unsigned char>(first);
    const auto column = static_cast<unsigned char>(second);
    return row < 0x80 && column < 0x80 ? kCharOfDigraph[row][column] : '?';
}

}  // namespace tavolin
