#include "print/countries.h"

#include "core/messages.h"
#include "document/document.h"
#include "document/periods/doc_array.h"
#include "eval/parser_info.h"
#include "forms/fonts/fonts.h"
#include "forms/form.h"
#include "forms/printing/print_form.h"

namespace tavolin {

void CollectCountries(TDocArray& documents, Symbol form, const TParserInfo& parser) {
    // The codes in a form's lines have their own lead character, whatever that of the printout is.
    const int letter = parser.LetterNumber();
    const int page = parser.PageNumber();
    TParserInfo formParser(documents, documents.Owner().GetPrintOptions(), letter, kFormLead, page, {});
    const TFonts unseen(false);
    OpenPrintForm(documents, form, formParser, unseen);
}

ScopedCountry::ScopedCountry(TDocArray& documents) : fDocuments(documents) {
    documents.SetCountryVariables();
}

ScopedCountry::~ScopedCountry() {
    Guarded("TDocArray::ClearCountryVariables", [this] { fDocuments.ClearCountryVariables(); });
}

}  // namespace tavolin
