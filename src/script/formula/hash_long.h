#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/symbol_code.h"

namespace tavolin {

/// A growing hash table from symbol codes to 32-bit values, in one flat array.
class EHashLong {
public:
    EHashLong();

    /// Makes room for so many codes in all.
    void Reserve(std::size_t count);

    /// A code that is already there keeps its first value.
    void Insert(Symbol code, std::uint32_t value);

    std::size_t Count() const { return fCount; }

    /// The code's value; 0 when it has none.
    std::uint32_t Find(Symbol code) const { return fEntries[SlotOf(code)].Value; }

private:
    struct Entry {
        Symbol Code = 0;
        std::uint32_t Value = 0;
    };

    /// The slot that holds the code, or else the free slot where it belongs.
    std::size_t SlotOf(Symbol code) const {
        // The codes of similar names differ in few bits; the high half of this product depends on all of them.
        constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
        std::size_t slot = (code * kGoldenRatio) >> fShift;
        while (fEntries[slot].Code != code && fEntries[slot].Code != 0) slot = (slot + 1) & (fEntries.size() - 1);
        return slot;
    }

    std::vector<Entry> fEntries;
    int fShift;
    std::size_t fCount = 0;
};

}  // namespace tavolin
