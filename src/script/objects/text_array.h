#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavolin {

/// The texts of a list. A text consists of fields, separated by ';' and numbered from 1.
///
/// A key matches a field that begins with it, whatever the case; the empty key matches only an empty field.
/// A field that is the key itself goes before any that only begins with it.
/// In a numeric array the key is a whole number, and the field a number or a range such as "10..20".
class ETextArray {
public:
    const std::vector<std::string>& Items() const { return fItems; }
    std::size_t GetCount() const { return fItems.size(); }

    /// False, and nothing is added, when the array holds `kMaxArrayItems` texts.
    bool Add(std::string text);
    void Clear();
    void SetNumeric(bool numeric) { fNumeric = numeric; }

    /// The first text whose field `fieldNo` is `key`, else the first whose field begins with it, or null.
    const std::string* FindMatch(std::string_view key, int fieldNo) const;
    /// Field `outField` of the first text whose field `keyField` matches `key`.
    /// Field 1 of a numeric array is the key's own number, since the field may be a range.
    std::optional<std::string> LookupField(std::string_view key, int outField, int keyField) const;
    /// The field that matches `key`, written as the list has it.
    std::optional<std::string> FindField(std::string_view key, int fieldNo) const;
    /// A field of the text that the latest search found.
    std::optional<std::string> GetField(int fieldNo) const;

    /// A field of `text` without the blanks around it, and with a point for a lone decimal comma.
    /// Empty when there is no such field.
    static std::string ExtractField(std::string_view text, int fieldNo);

private:
    enum class Match { None, Beginning, Whole };

    Match MatchField(std::string_view text, std::string_view key, int fieldNo) const;

    std::vector<std::string> fItems;
    /// A placeholder that is expanded while no field is being entered reads the text found last.
    mutable std::optional<std::size_t> fCurrent;
    bool fNumeric = false;
};

}  // namespace tavolin
