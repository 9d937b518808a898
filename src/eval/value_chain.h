#pragma once

#include <algorithm>

#include "eval/value.h"

// A chain is any container of the values of one table cell, which has one for each document.

namespace tavolin {

/// The first value with this document index, or null.
auto* FindByKey(auto& chain, int key) {
    const auto found = std::ranges::find(chain, key, [](const TValuex& value) { return value.Format().Key; });
    return found == std::ranges::end(chain) ? nullptr : &*found;
}

/// The note of the first line that carries one, or null.
TNoteInfo* FirstNoteInChain(const auto& chain) {
    for (const TValuex& value : chain) {
        if (TNoteInfo* note = value.FirstNote()) return note;
    }
    return nullptr;
}

}  // namespace tavolin
