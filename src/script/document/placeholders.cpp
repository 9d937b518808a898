#include "script/document/placeholders.h"

#include <cstdint>

#include "core/text.h"
#include "script/formula/replace_with_value.h"

namespace tavolin {
namespace {

constexpr std::string_view kLead = "@@";
constexpr std::string_view kOpening = "[@@Value,";
constexpr std::size_t kMaxExpandedLength = 4096;
/// More than a formula of that length has room for.
constexpr int kMaxExpansions = 1024;

struct Placeholder {
    Symbol List = 0;
    int Field = 0;
    int KeyField = 1;
    /// The position of the closing bracket.
    std::size_t Last = 0;
};

/// Outside quotes a byte from 0x80 opens a symbol code, whose other bytes may be anything, also "@" or a quote.
std::size_t FindLead(std::string_view text) {
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i).starts_with(kLead)) return i;
        if (text[i] == '"') {
            quoted = !quoted;
        } else if (!quoted && static_cast<unsigned char>(text[i]) >= 0x80) {
            i += sizeof(Symbol) - 1;
        }
    }
    return std::string_view::npos;
}

/// The 16-bit number that the digits of a text make up, whatever stands between them.
int NumberFromDigits(std::string_view text) {
    std::int16_t number = 0;
    for (const char character : text) {
        if (IsDigit(character)) number = static_cast<std::int16_t>(number * 10 + (character - '0'));
    }
    return number;
}

std::optional<Placeholder> ParsePlaceholder(std::string_view text, std::size_t first) {
    const std::size_t code = first + kLead.size();
    const std::size_t opening = code + sizeof(Symbol);
    if (opening > text.size() || !text.substr(opening).starts_with(kOpening)) return std::nullopt;
    const std::size_t numbersStart = opening + kOpening.size();
    const std::size_t last = text.find(']', numbersStart);
    if (last == std::string_view::npos) return std::nullopt;

    const std::string_view numbers = text.substr(numbersStart, last - numbersStart);
    const std::size_t comma = numbers.find(',');
    const int keyField = comma == std::string_view::npos ? 1 : NumberFromDigits(numbers.substr(comma));
    return Placeholder{ReadSymbol(&text[code]), NumberFromDigits(numbers.substr(0, comma)), keyField, last};
}

}  // namespace

std::optional<std::string> ExpandPlaceholders(std::string_view formula, const EObjectArray<ETextList>& lists,
                                              const std::string* activeValue) {
    std::string text(formula);
    for (int expansions = 0; expansions < kMaxExpansions; ++expansions) {
        const std::size_t first = FindLead(text);
        if (first == std::string_view::npos) return text;

        const std::optional<Placeholder> found = ParsePlaceholder(text, first);
        const ETextList* list = found ? lists.Find(found->List) : nullptr;
        if (!list) return std::nullopt;
        const std::optional<std::string> value =
            activeValue ? list->Texts().LookupField(*activeValue, found->Field, found->KeyField)
                        : list->Texts().GetField(found->Field);
        if (!ReplaceWithValue(text, first, found->Last, value.value_or("")) || text.size() > kMaxExpandedLength) break;
    }
    return std::nullopt;
}

}  // namespace tavolin
