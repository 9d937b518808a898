#include "script/objects/text_array.h"

#include <algorithm>

#include "core/number_text.h"
#include "core/text.h"
#include "script/objects/object_array.h"

namespace tavolin {
namespace {

constexpr char kFieldSeparator = ';';
constexpr std::string_view kRangeMark = "..";

/// The field from its first character that is not a blank.
std::string_view RawField(std::string_view text, int fieldNo) {
    for (; fieldNo > 1; --fieldNo) {
        const std::size_t separator = text.find(kFieldSeparator);
        if (separator == std::string_view::npos) return {};
        text.remove_prefix(separator + 1);
    }
    text = text.substr(0, text.find(kFieldSeparator));
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

bool MatchNumber(std::string_view field, std::string_view key) {
    const int number = LeadingInteger(key);
    if (number == 0 && !key.empty() && !IsDigit(key.front())) return false;
    const std::size_t range = field.find(kRangeMark);
    if (range == std::string_view::npos) return number == LeadingInteger(field);
    return LeadingInteger(field) <= number && number <= LeadingInteger(field.substr(range + kRangeMark.size()));
}

}  // namespace

bool ETextArray::Add(std::string text) {
    if (fItems.size() >= kMaxArrayItems) return false;
    fItems.push_back(std::move(text));
    return true;
}

void ETextArray::Clear() {
    fItems.clear();
    fCurrent.reset();
}

ETextArray::Match ETextArray::MatchField(std::string_view text, std::string_view key, int fieldNo) const {
    if (fieldNo <= 0) return Match::None;
    const std::string_view field = RawField(text, fieldNo);
    if (fNumeric) return MatchNumber(field, key) ? Match::Whole : Match::None;
    if (!StartsWithIgnoreCase(field, key) || (key.empty() && !field.empty())) return Match::None;
    // The field ends at its last character that is not a blank.
    return field.find_first_not_of(' ', key.size()) == std::string_view::npos ? Match::Whole : Match::Beginning;
}

/// Choosing "Ærø" must not find "Ærøskøbing" above it, nor "1" find "10".
const std::string* ETextArray::FindMatch(std::string_view key, int fieldNo) const {
    fCurrent.reset();
    for (std::size_t i = 0; i < fItems.size(); ++i) {
        const Match match = MatchField(fItems[i], key, fieldNo);
        if (match == Match::None || (fCurrent && match == Match::Beginning)) continue;
        fCurrent = i;
        if (match == Match::Whole) break;
    }
    return fCurrent ? &fItems[*fCurrent] : nullptr;
}

std::optional<std::string> ETextArray::LookupField(std::string_view key, int outField, int keyField) const {
    if (!FindMatch(key, keyField)) return std::nullopt;
    if (fNumeric && outField == 1) return std::to_string(LeadingInteger(key));
    return GetField(outField);
}

std::optional<std::string> ETextArray::FindField(std::string_view key, int fieldNo) const {
    return LookupField(key, fieldNo, fieldNo);
}

std::optional<std::string> ETextArray::GetField(int fieldNo) const {
    if (!fCurrent || fieldNo == 0) return std::nullopt;
    return ExtractField(fItems[*fCurrent], fieldNo);
}

std::string ETextArray::ExtractField(std::string_view text, int fieldNo) {
    return ExtractChoiceItem(text, fieldNo);
}

}  // namespace tavolin
