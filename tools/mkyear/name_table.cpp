#include "mkyear/name_table.h"

#include "mkyear/compile_year.h"

namespace tavolin::mkyear {
namespace {

constexpr std::size_t kIndexSize = 4096;
constexpr std::size_t kBlockSize = 2048;
constexpr std::size_t kCodeSize = 4;

/// Filler reads as a nameless entry with the highest code there is, which ends every search.
constexpr char kFiller = '\xFF';
constexpr std::size_t kStopEntrySize = kCodeSize + 1;

std::string ScrambledEntry(const std::string& code, const std::string& name) {
    std::string entry = code + static_cast<char>(static_cast<char>(name.size()) ^ code[0]);
    char previous = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        entry += static_cast<char>(name[i] ^ code[i % kCodeSize] ^ previous);
        previous = name[i];
    }
    return entry;
}

}  // namespace

const std::string& NameTable::Add(Code code, std::string_view name) {
    return fNames.try_emplace(SymbolBytes(code.Value), name).first->second;
}

std::string NameTable::Bytes() const {
    std::string index;
    std::string blocks;
    std::string lastCode;
    std::size_t blockEnd = kBlockSize;
    for (const auto& [code, name] : fNames) {
        const std::string entry = ScrambledEntry(code, Escaped(name));
        if (blocks.size() + entry.size() + kStopEntrySize > blockEnd) {
            index += lastCode;
            blocks.resize(blockEnd, kFiller);
            blockEnd += kBlockSize;
        }
        blocks += entry;
        lastCode = code;
    }
    if (index.size() >= kIndexSize) throw YearSourceError("the names do not fit in the name table");
    index.resize(kIndexSize, kFiller);
    blocks.resize(blockEnd, kFiller);
    return index + blocks;
}

}  // namespace tavolin::mkyear
