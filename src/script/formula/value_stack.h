#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tavolin {

/// The operands of the formulas being evaluated. Types are settled beforehand, so numbers and texts are kept apart
/// and carry no tag.
struct ValueStack {
    std::vector<long double> Numbers;
    std::vector<std::string> Texts;

    void Push(long double number) { Numbers.push_back(number); }
    void Push(std::string text) { Texts.push_back(std::move(text)); }

    long double PopNumber() {
        const long double number = Numbers.back();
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
