#include "script/formula/hash_long.h"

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
    if (++fCount * 2 > fEntries.size()) Grow();
}

void EHashLong::Grow() {
    const std::vector<Entry> old = std::exchange(fEntries, std::vector<Entry>(fEntries.size() * 2));
    --fShift;
    for (const Entry& entry : old) {
        if (entry.Code != 0) fEntries[SlotOf(entry.Code)] = entry;
    }
}

}  // namespace tavolin
