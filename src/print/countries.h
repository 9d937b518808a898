#pragma once

#include "core/symbol_code.h"

namespace tavolin {

class TDocArray;
class TParserInfo;

/// Opens a print form for the letter and page that the parser is at, and drops it again. In country mode this lets the
/// documents learn the countries of the form's amounts. A form that cannot be opened is passed over.
void CollectCountries(TDocArray& documents, Symbol form, const TParserInfo& parser);

/// Keeps "LandeKode" and "LandeNavn" at the documents' current country while it lives.
class ScopedCountry {
public:
    explicit ScopedCountry(TDocArray& documents);
    ~ScopedCountry();
    ScopedCountry(const ScopedCountry&) = delete;
    ScopedCountry& operator=(const ScopedCountry&) = delete;

private:
    TDocArray& fDocuments;
};

}  // namespace tavolin
