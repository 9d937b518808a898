#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/decimal_rounding.h"

namespace tavolin {

/// The operands of the formulas being evaluated. Types are settled beforehand, so numbers and texts are kept apart
/// and carry no tag. A number carries how far it may lie from the decimal that it stands for.
struct ValueStack {
    std::vector<DecimalReal> Numbers;
    std::vector<std::string> Texts;

    /// A number that is held as it was read or stored.
    void Push(long double number) { Push(AsRead(number)); }
    [[gnu::always_inline]] void Push(DecimalReal number) { Numbers.push_back(number); }
    void Push(std::string text) { Texts.push_back(std::move(text)); }

    DecimalReal PopNumber() {
        // Part by part: a copy of the whole would wait for the parts just written.
        const DecimalReal number{Numbers.back().Value, Numbers.back().Reach};
        Numbers.pop_back();
        return number;
    }

    std::string PopText() {
        std::string text = std::move(Texts.back());
        Texts.pop_back();
        return text;
    }
};

}  // namespace tavolin
