#include "core/symbol_code.h"

#include "core/mnemonics.h"
#include "core/text.h"

namespace tavolin {
namespace {

constexpr int kMaxCounted = 188;
constexpr std::uint32_t kEndOfText = 0xF5;  // ends a text in a script, so no byte of a code may have this value
constexpr std::uint32_t kLowestByte = 33;

struct RunningSums {
    std::uint32_t First = 0, Second = 0, Third = 0, Fourth = 0;
    int Count = 0;

    void Add(char character) {
        First += static_cast<unsigned char>(UpperChar(character));
        Second += First;
        Third += Second;
        Fourth += Third;
        ++Count;
    }
};

}  // namespace

Symbol SymbolCode(std::string_view name) {
    RunningSums sums;
    for (const char character : name) {
        if (sums.Count >= kMaxCounted) break;
        if (static_cast<unsigned char>(character) < 0x80) {
            sums.Add(character);
            continue;
        }
        sums.Add('#');
        for (const char letter : CharMnemonic(character)) sums.Add(letter);
    }

    Symbol code = 0;
    std::uint32_t carry = 0;
    for (const std::uint32_t sum : {sums.First, sums.Second, sums.Third}) {
        std::uint32_t byte = (sum + carry) & 0xFF;
        carry = byte < kLowestByte ? 1 : 0;
        byte += carry * kLowestByte;
        code = code << 8 | (byte == kEndOfText ? 0x20 : byte);
    }
    const std::uint32_t lowByte = 0x80 | (sums.Fourth & 0x7F);
    return code << 8 | (lowByte == kEndOfText ? 0xFF : lowByte);
}

std::string SymbolBytes(Symbol code) {
    return {static_cast<char>(code), static_cast<char>(code >> 8), static_cast<char>(code >> 16),
            static_cast<char>(code >> 24)};
}

}  // namespace tavolin
