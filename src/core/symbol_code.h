#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tavolin {

/// The 32-bit key of a script name. 0 is never the code of a name.
using Symbol = std::uint32_t;

/// The code of a name, without regard to case. Codes are stored in scripts and documents: this must never change.
Symbol SymbolCode(std::string_view name);

/// Whether a byte can be the first of a code's four stored bytes.
constexpr bool StartsSymbol(char byte) {
    return static_cast<unsigned char>(byte) >= 0x80;
}

/// The code whose four stored bytes begin at `bytes`. The low byte comes first and always has its high bit set.
constexpr Symbol ReadSymbol(const char* bytes) {
    Symbol code = 0;
    for (int i = 3; i >= 0; --i) code = code << 8 | static_cast<unsigned char>(bytes[i]);
    return code;
}

/// The four stored bytes of a code. None is below 0x20 or 0xF5, but they may be blanks, quotes or "#".
std::string SymbolBytes(Symbol code);

}  // namespace tavolin
