#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/date_value.h"
#include "core/symbol_code.h"
#include "document/periods/country_amounts.h"
#include "eval/document_source.h"
#include "script/formula/formula_base.h"

namespace tavolin {

class TTavoDoc;

/// The sum of a number over some periods, with the variable's decimals. One without a table record is never shared
/// out, so where they all have the same value entered, that is one value repeated and counts once.
ReadResult<long double> TotalOver(std::span<TTavoDoc* const> periods, Symbol code);
/// Whether any of the periods has a value for the number. Where none has, their total is blank, as each of them is.
bool HasNumberIn(std::span<TTavoDoc* const> periods, Symbol code);

/// The periods of a document that overlap a range of dates, or its first period when none does. Forms and printouts
/// read their values through it. It follows later splits of the periods, and must not be used after its document.
class TDocArray final : public DocumentRange, public CountryValues {
public:
    /// A range without a start takes in every period.
    TDocArray(TTavoDoc& owner, DateRange range) : fOwner(owner), fAskedRange(range) {}

    TTavoDoc& Owner() const { return fOwner; }
    std::vector<TTavoDoc*> Documents() const;
    /// The owner for a negative index.
    TTavoDoc& Document(int index) const;
    int Count() const override { return static_cast<int>(Documents().size()); }
    DocumentSource& Source(int index) const override;
    /// The range, widened to whole periods. That of a plain document has no start.
    DateRange Range() const;

    /// Over all documents, numbers are summed and texts that differ give "(Flere)".
    VariableText GetValue(std::string_view name, int decimals, int index = kAllDocuments) override;
    VariableText GetValueByCode(Symbol code, int decimals, int index = kAllDocuments);
    /// What a window on the screen shows over all documents. A number that none of them has a value for is blank
    /// there, as it is in each of them, though a printout counts it as 0.
    VariableText GetScreenValue(Symbol code, int decimals);
    /// The one period whose value stands for the range, when the variable is a balance or has only one value.
    TTavoDoc* DocumentThatShows(const VarInfo* record) const;

    // A printout that is repeated per country first collects the countries by reading its variables, then steps
    // through them. An amount belongs to the countries of its note's lines, or else to country "00".

    void SetIsCountry(bool on) { fIsCountry = on; }
    bool IsCountry() const override { return fIsCountry; }
    void ResetCountries();
    /// Collects a variable's amounts, once, in country mode.
    void GetCountryValues(std::string_view name);
    std::optional<DecimalReal> GetCountryNumber(std::string_view name) override;
    std::optional<std::string> CountryValue(std::string_view name, int decimals) override;
    /// Whether there is one more. Starting its page is up to the caller.
    bool NextCountry();

    /// These are empty outside country mode and past the last country, where the caption gives the position.
    std::string GetCountryCode() const;
    std::string GetCountryName() const;
    std::string GetCountryCaption() const;
    /// Sets "LandeKode", "LandeNavn" and "LandeSocKonv" in the owner.
    void SetCountryVariables();
    void ClearCountryVariables();

private:
    bool Overlaps(const TTavoDoc& period) const;
    bool CollectNoteLines(std::string_view name);
    const std::string* CurrentCountry() const;

    TTavoDoc& fOwner;
    DateRange fAskedRange;
    CountryAmounts fCountries;
    std::size_t fCountryPos = 0;
    bool fIsCountry = false;
};

}  // namespace tavolin
