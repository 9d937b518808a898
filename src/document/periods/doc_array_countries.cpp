#include "document/document.h"
#include "document/document_notes.h"
#include "document/periods/doc_array.h"
#include "document/shares.h"
#include "script/document/document_api.h"
#include "script/objects/text_list.h"

namespace tavolin {
namespace {

constexpr std::string_view kNoCountry = "00";
constexpr std::string_view kCodeVariable = "LandeKode";
constexpr std::string_view kNameVariable = "LandeNavn";
constexpr std::string_view kConventionVariable = "LandeSocKonv";

/// The fields of a row in the script's list "Lande".
enum CountryField { kNameField = 1, kCodeField, kConventionField };

std::string LookUpCountry(const TTavoDoc& document, std::string_view code, CountryField field) {
    const ETextList* countries = document.Script().FindTextList(SymbolCode("Lande"));
    const std::string* row = countries ? countries->Texts().FindMatch(code, kCodeField) : nullptr;
    return row ? ETextArray::ExtractField(*row, field) : std::string();
}

/// A year need not have these variables.
void WriteIfDefined(TTavoDoc& document, std::string_view name, std::string_view text) {
    static_cast<void>(document.WriteVariable(name, text));
}

}  // namespace

void TDocArray::ResetCountries() {
    fCountries = {};
    fCountryPos = 0;
}

void TDocArray::GetCountryValues(std::string_view name) {
    if (!fIsCountry || !fCountries.AddVariable(name) || CollectNoteLines(name)) return;
    if (DocumentThatShows(fOwner.GetVarAttributes(name))) return;

    const VariableText value = GetValue(name, ValueFormat::kMaxDecimals);
    // The value as its text writes it, which reads exactly.
    const long double amount = value.IsNumber ? ParseAmount(value.Text).value_or(0) : 0;
    if (amount != 0) fCountries.Add(name, kNoCountry, AsRead(amount));
}

bool TDocArray::CollectNoteLines(std::string_view name) {
    TNoteHandler* notes = fOwner.RunningNotes();
    if (!notes) return false;
    // A line counts as it does in the note's total and in the periods: by its part inside the range, which without
    // periods is the year.
    const DateRange year = WholeYear(fOwner.Year());
    const DateRange range = Range().Start.IsValid() ? Range() : year;
    const std::vector<TNoteAmountData> lines = AmountLines(*notes, name);
    for (const TNoteAmountData& line : lines) {
        const long double share = CountedPart(line, range, year);
        // A country gets a page only for what it adds; a share of none is 0 itself.
        const long double amount = DecimalAmount(line);
        if (share == 0 || amount == 0) continue;
        fCountries.Add(name, line.Country, AsRead(amount) * AsRead(share));
    }
    return !lines.empty();
}

const std::string* TDocArray::CurrentCountry() const {
    return fIsCountry && fCountryPos < fCountries.Codes().size() ? &fCountries.Codes()[fCountryPos] : nullptr;
}

std::optional<DecimalReal> TDocArray::GetCountryNumber(std::string_view name) {
    if (fCountryPos > fCountries.Codes().size()) return std::nullopt;
    GetCountryValues(name);
    const std::string* country = CurrentCountry();
    return country ? fCountries.Find(name, *country) : std::nullopt;
}

std::optional<std::string> TDocArray::CountryValue(std::string_view name, int decimals) {
    const std::optional<DecimalReal> amount = GetCountryNumber(name);
    if (!amount) return std::nullopt;
    return FormatValue(RoundedForText(*amount, decimals), {.Decimals = decimals});
}

bool TDocArray::NextCountry() {
    return fIsCountry && ++fCountryPos < fCountries.Codes().size();
}

std::string TDocArray::GetCountryCode() const {
    const std::string* country = CurrentCountry();
    return country ? *country : std::string();
}

std::string TDocArray::GetCountryName() const {
    const std::string* country = CurrentCountry();
    return country ? LookUpCountry(fOwner, *country, kNameField) : std::string();
}

std::string TDocArray::GetCountryCaption() const {
    return fIsCountry && !CurrentCountry() ? " land nr. " + std::to_string(fCountryPos) : GetCountryCode();
}

void TDocArray::SetCountryVariables() {
    if (!CurrentCountry()) return;
    const std::string code = GetCountryCode();
    WriteIfDefined(fOwner, kCodeVariable, code);
    WriteIfDefined(fOwner, kNameVariable, GetCountryName());
    WriteIfDefined(fOwner, kConventionVariable, LookUpCountry(fOwner, code, kConventionField));
}

void TDocArray::ClearCountryVariables() {
    WriteIfDefined(fOwner, kCodeVariable, "");
    WriteIfDefined(fOwner, kNameVariable, "");
}

}  // namespace tavolin
