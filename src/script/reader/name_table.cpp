#include "script/reader/name_table.h"

#include <algorithm>
#include <array>

#include "core/files/read_file.h"
#include "core/mnemonics.h"

// The table is an index, which holds the last code of each block, followed by the blocks. An entry of a block is
// a code, a length and a name, and both index and entries ascend in the order of the codes' stored bytes.

namespace tavolin {
namespace {

constexpr int kIndexSize = 4096;
constexpr int kBlockSize = 2048;
constexpr std::size_t kMaxStoredLength = 64;
constexpr std::size_t kMaxNameLength = 63;

using CodeBytes = std::array<std::uint8_t, sizeof(Symbol)>;

CodeBytes ReadCode(EReadFile& file) {
    CodeBytes code{};
    for (std::uint8_t& byte : code) byte = file.ReadByte();
    return code;
}

std::optional<int> FindBlock(EReadFile& file, const CodeBytes& wanted) {
    for (int block = 0; block < kIndexSize / int{sizeof(Symbol)} && !file.PastEnd(); ++block) {
        if (ReadCode(file) >= wanted) return block;
    }
    return std::nullopt;
}

/// Each byte is stored XORed with a byte of the code and with the plain byte before it.
std::string ReadScrambled(EReadFile& file, const CodeBytes& code, std::size_t length) {
    std::string plain;
    char previous = 0;
    for (std::size_t i = 0; i < length; ++i) {
        previous = static_cast<char>((file.ReadByte() ^ code[i % code.size()] ^ previous) & 0x7F);
        plain += previous;
    }
    return plain;
}

std::string Unescape(std::string_view stored) {
    std::string name;
    for (std::size_t i = 0; i < stored.size() && name.size() < kMaxNameLength; ++i) {
        if (stored[i] == '#' && i + 2 < stored.size()) {
            name += DigraphToChar(stored[i + 1], stored[i + 2]);
            i += 2;
        } else {
            name += stored[i];
        }
    }
    return name;
}

std::optional<std::string> FindInBlock(EReadFile& file, const CodeBytes& wanted) {
    for (;;) {
        const CodeBytes code = ReadCode(file);
        const std::size_t length = file.ReadByte() ^ code.front();
        const bool tooLong = length > kMaxStoredLength;
        const std::string stored = ReadScrambled(file, code, tooLong ? 0 : length);
        if (file.PastEnd()) return std::nullopt;
        if (code == wanted) return Unescape(stored);
        if (tooLong || code > wanted) return std::nullopt;
    }
}

}  // namespace

std::optional<std::string> FindInNameTable(EReadFile& file, std::int64_t tablePosition, Symbol code) {
    CodeBytes wanted{};
    std::ranges::copy(SymbolBytes(code), wanted.begin());

    file.Seek(tablePosition);
    const std::optional<int> block = FindBlock(file, wanted);
    if (!block) return std::nullopt;
    file.Seek(tablePosition + kIndexSize + std::int64_t{kBlockSize} * *block);
    return FindInBlock(file, wanted);
}

}  // namespace tavolin
