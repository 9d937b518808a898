#include "script/formula/hash_long.h"

#include <bit>
#include <limits>
#include <utility>

namespace tavolin {
namespace {

constexpr int kInitialBits = 8;

}  // namespace

EHashLong::EHashLong()
    : fEntries(std::size_t{1} << kInitialBits), fShift(std::numeric_limits<std::uint64_t>::digits - kInitialBits) {}

void EHashLong::Insert(Symbol code, std::uint32_t value) {
    Entry& entry = fEntries[SlotOf(code)];
    if (entry.Code == code) return;
    entry = {code, value};
    Reserve(++fCount);
}

void EHashLong::Reserve(std::size_t count) {
    if (count * 2 <= fEntries.size()) return;
    const std::vector<Entry> old = std::exchange(fEntries, std::vector<Entry>(std::bit_ceil(count * 2)));
    fShift = std::numeric_limits<std::uint64_t>::digits - std::countr_zero(fEntries.size());
    for (const Entry& entry : old) {
        if (entry.Code != 0) fEntries[SlotOf(entry.Code)] = entry;
    }
}

}  // namespace tavolin
