#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/symbol_code.h"

namespace tavolin {

enum class VariableType : std::uint8_t { None, Text, Number };

/// The longest text that is entered into a variable, written as a constant or kept as a formula's result.
inline constexpr std::size_t kMaxVariableText = 78;

/// A variable's text. While it is empty, as that of every number is, it takes the room of a pointer, and the
/// periods of a calculation hold tens of thousands of variables each.
class StoredText {
public:
    StoredText() = default;
    StoredText(const StoredText& other) { *this = other.View(); }
    StoredText(StoredText&&) noexcept = default;
    StoredText& operator=(const StoredText& other) { return *this = other.View(); }
    StoredText& operator=(StoredText&&) noexcept = default;
    StoredText& operator=(std::string_view text) {
        if (text.empty()) {
            fText.reset();
        } else if (fText) {
            fText->assign(text);
        } else {
            fText = std::make_unique<std::string>(text);
        }
        return *this;
    }
    StoredText& operator=(std::string&& text) {
        fText = text.empty() ? nullptr : std::make_unique<std::string>(std::move(text));
        return *this;
    }

    operator const std::string&() const { return fText ? *fText : kEmpty; }
    operator std::string_view() const { return View(); }
    std::string_view View() const { return fText ? std::string_view(*fText) : std::string_view(); }
    bool empty() const { return !fText; }
    void clear() { fText.reset(); }
    bool operator==(std::string_view text) const { return View() == text; }

private:
    static inline const std::string kEmpty;
    std::unique_ptr<std::string> fText;
};

/// One script variable. It keeps its address for the life of the engine.
/// Outside the engine it is read, never written. Its record in the year's variable table, the same in every document
/// of the year, is found through the table.
struct VariableNode {
    /// The stored value. That of a formula is current only after the variable has been read through the engine.
    long double Number = 0;
    StoredText Text;

    Symbol Code = 0;
    VariableType Type = VariableType::None;
    std::uint8_t Decimals = 0;

    /// Defined by a formula. With neither this nor `Valued`, the variable has only been mentioned.
    bool Formula : 1 = false;
    /// Defined, with its type settled, so that it can be read.
    bool Valued : 1 = false;
    /// The value was typed, loaded, assigned or given as a constant. It overrides a formula.
    bool Entered : 1 = false;
    /// The stored value stands: it was entered, is a formula's cached result, or is being calculated.
    bool Held : 1 = false;
    /// The formula's types cannot be settled until a variable that it names gets a type.
    bool Waiting : 1 = false;
    /// The formula is being evaluated.
    bool Evaluating : 1 = false;
    /// The last result was not cached, yet formulas that used it may have cached theirs.
    bool Transient : 1 = false;

    /// The read in which the formula was last evaluated; 0 once it has been re-entered through a cycle.
    std::uint32_t PassStamp = 0;
    /// The formula's instructions.
    std::uint32_t FormulaBegin = 0;
    std::uint32_t FormulaEnd = 0;
    /// The head of the list of formulas that name this variable; 0 for none.
    std::uint32_t FirstDependent = 0;

    bool IsDefined() const { return Formula || Valued; }
};

// Each period of a calculation holds one for every variable of the year.
static_assert(sizeof(VariableNode) <= 48);

}  // namespace tavolin
