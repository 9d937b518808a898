#include "config/print_options.h"

#include <limits>
#include <type_traits>
#include <utility>

#include "core/encoding.h"
#include "core/settings.h"

namespace tavolin {
namespace {

constexpr std::string_view kKey = Settings::kOptionsKey;

/// The longest side of the largest paper that the print dialogs offer (JIS B0), in millimetres. The margins dialog
/// keeps two opposite margins within the paper that is chosen when it is shown, whichever way up, and the next print
/// may be on any other; a pair as wide as this one leaves nothing to print on any.
constexpr double kLargestPaper = 1456;

constexpr std::int32_t kNoLimit = std::numeric_limits<std::int32_t>::max();

/// What the program can have stored for a field (the choices of the dialogs that set it), and where the user sets it.
/// The office and the address set are counted within the year's addresses, which another year may have fewer of.
template <typename Number>
struct StoredField {
    std::string_view Name;
    std::string_view Shown;
    SettingRange<Number> Range = {};
};

constexpr StoredField<std::int32_t> kNoteTarget{"NoteTarget", "Udskriftsindstillinger: Noter", {0, 3}};
constexpr StoredField<std::int32_t> kPrintType{"PrintType", "Udskriftsindstillinger: Udskrift", {0, 2}};
constexpr StoredField<std::int32_t> kTextID{"TextID", "Udskriftsindstillinger: Sprog", {1, 2}};
constexpr StoredField<std::int32_t> kOfficeID{"OfficeID", "Udskriftsindstillinger: Kontor", {0, kNoLimit}};
constexpr StoredField<std::int32_t> kOfficeLanguageID{
    "OfficeLanguageID", "Udskriftsindstillinger: Adressesprog", {0, kNoLimit}};
constexpr StoredField<std::int32_t> kCollate{"Collate", ""};
constexpr StoredField<std::int32_t> kScaleToFit{"ScaleToFit", "Udskriftsindstillinger: Skalér til papirbredde"_dk};
constexpr StoredField<double> kRightMargin{
    "RightMargin", "Udskriftsindstillinger, margener: Højre (mm)"_dk, {0, kLargestPaper}};
constexpr StoredField<double> kLeftMargin{
    "LeftMargin", "Udskriftsindstillinger, margener: Venstre (mm)", {0, kLargestPaper}};
constexpr StoredField<double> kTopMargin{"TopMargin", "Udskriftsindstillinger, margener: Top (mm)", {0, kLargestPaper}};
constexpr StoredField<double> kBottomMargin{
    "BottomMargin", "Udskriftsindstillinger, margener: Bund (mm)", {0, kLargestPaper}};

/// Visits the stored fields of each of the options together.
void ForEachStoredField(auto visit, auto&... options) {
    visit(kNoteTarget, options.NoteTarget...);
    visit(kPrintType, options.PrintType...);
    visit(kTextID, options.TextID...);
    visit(kOfficeID, options.OfficeID...);
    visit(kOfficeLanguageID, options.OfficeLanguageID...);
    visit(kCollate, options.Collate...);
    visit(kScaleToFit, options.ScaleToFit...);
    visit(kRightMargin, options.RightMargin...);
    visit(kLeftMargin, options.LeftMargin...);
    visit(kTopMargin, options.TopMargin...);
    visit(kBottomMargin, options.BottomMargin...);
}

SettingName NameOf(const auto& field) {
    return {kKey, field.Name, field.Shown};
}

/// Two opposite margins that leave no room on any paper both get their defaults.
void MendPair(CheckedReading& settings, TPrintOptions& options,
              std::pair<double TPrintOptions::*, const StoredField<double>&> one,
              std::pair<double TPrintOptions::*, const StoredField<double>&> other) {
    if (options.*one.first + options.*other.first < kLargestPaper) return;
    const TPrintOptions defaults;
    for (const auto& [margin, stored] : {one, other}) {
        options.*margin = defaults.*margin;
        settings.Mend(NameOf(stored), options.*margin);
    }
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
        [&]<typename Field>(const auto& stored, Field& field, const Field& fallback) {
            if constexpr (std::is_floating_point_v<Field>) {
                field = settings.Float(NameOf(stored), fallback, stored.Range).value_or(field);
            } else if (const auto value =
                           settings.Integer(NameOf(stored), static_cast<std::int32_t>(fallback), stored.Range)) {
                field = static_cast<Field>(*value);
            }
        },
        *this, defaults);
    MendPair(settings, *this, {&TPrintOptions::RightMargin, kRightMargin}, {&TPrintOptions::LeftMargin, kLeftMargin});
    MendPair(settings, *this, {&TPrintOptions::TopMargin, kTopMargin}, {&TPrintOptions::BottomMargin, kBottomMargin});
}

void TPrintOptions::SaveToRegistry(Settings& settings) const {
    ForEachStoredField(
        [&]<typename Field>(const auto& stored, Field field) {
            if constexpr (std::is_floating_point_v<Field>) {
                settings.WriteFloat(kKey, stored.Name, field);
            } else {
                settings.WriteInteger(kKey, stored.Name, static_cast<std::int32_t>(field));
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
