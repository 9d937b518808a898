#include "config/print_options.h"

#include <type_traits>
#include <utility>

#include "core/settings.h"

namespace tavolin {
namespace {

constexpr std::string_view kKey = Settings::kOptionsKey;

/// Visits the stored fields of each of the options together.
void ForEachStoredField(auto visit, auto&... options) {
    visit("NoteTarget", options.NoteTarget...);
    visit("PrintType", options.PrintType...);
    visit("TextID", options.TextID...);
    visit("OfficeID", options.OfficeID...);
    visit("OfficeLanguageID", options.OfficeLanguageID...);
    visit("Collate", options.Collate...);
    visit("ScaleToFit", options.ScaleToFit...);
    visit("RightMargin", options.RightMargin...);
    visit("LeftMargin", options.LeftMargin...);
    visit("TopMargin", options.TopMargin...);
    visit("BottomMargin", options.BottomMargin...);
}

}  // namespace

const TAddressCollection& TPrintOptions::GetAddressCollection() const {
    static const TAddressCollection kNoAddresses;
    return fAddresses ? *fAddresses : kNoAddresses;
}

const TAddresses* TPrintOptions::GetAddressSet() const {
    const std::vector<TAddresses>& sets = GetAddressCollection().Sets();
    for (const TAddresses& set : sets) {
        if (TextID == PrintLanguage::Danish && set.Language == "Dansk") return &set;
        if (TextID == PrintLanguage::Foreign && set.DefaultForeign) return &set;
    }
    return sets.empty() ? nullptr : &sets.front();
}

std::optional<OfficeAddress> TPrintOptions::GetOfficeAddress() const {
    const std::vector<TAddresses>& sets = GetAddressCollection().Sets();
    if (OfficeLanguageID < 0 || OfficeLanguageID >= std::ssize(sets)) return std::nullopt;
    const TAddresses& set = sets[OfficeLanguageID];
    if (OfficeID < 1 || OfficeID > std::ssize(set.Offices)) return std::nullopt;
    return OfficeAddress{set.Offices[OfficeID - 1], set.Brand};
}

void TPrintOptions::LoadFromRegistry(CheckedReading& settings) {
    const TPrintOptions defaults;
    ForEachStoredField(
        [&]<typename Field>(std::string_view name, Field& field, const Field& fallback) {
            if constexpr (std::is_floating_point_v<Field>) {
                field = settings.Float(kKey, name, fallback).value_or(field);
            } else if (const auto stored = settings.Integer(kKey, name, static_cast<std::int32_t>(fallback))) {
                field = static_cast<Field>(*stored);
            }
        },
        *this, defaults);
}

void TPrintOptions::SaveToRegistry(Settings& settings) const {
    ForEachStoredField(
        [&]<typename Field>(std::string_view name, Field field) {
            if constexpr (std::is_floating_point_v<Field>) {
                settings.WriteFloat(kKey, name, field);
            } else {
                settings.WriteInteger(kKey, name, static_cast<std::int32_t>(field));
            }
        },
        *this);
}

void TPrintOptions::CopySettings(const TPrintOptions& source) {
    const TAddressCollection* addresses = fAddresses;
    *this = source;
    fAddresses = addresses;
}

}  // namespace tavolin
