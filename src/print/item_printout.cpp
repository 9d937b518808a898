#include "print/item_printout.h"

#include "document/document.h"
#include "document/periods/doc_array.h"
#include "eval/parser_info.h"
#include "forms/form.h"
#include "forms/printing/note_printout.h"
#include "forms/printing/print_context.h"
#include "forms/printing/print_form.h"
#include "print/countries.h"
#include "print/print_list.h"

namespace tavolin {
namespace {

class ItemPrintout {
public:
    ItemPrintout(PrintContext& context, const TPrintData& item, TDocArray& documents, const TFonts& screenFonts)
        : fContext(context),
          fItem(item),
          fDocuments(documents),
          fScreenFonts(screenFonts),
          fParser(documents, context.Document.GetPrintOptions(), fLetterNumber, kFormLead, context.PageCounter,
                  GetPrintFormKey(context.Document, item.Id)) {}

    Error Print() {
        if (const Error failure = PrintLetter(); failure != Error::None) return failure;
        // Only the first letter's lines tell whom it goes to.
        if (!fItem.BrevUdskrift || !fParser.LetterInfo().TwoLetters()) return Error::None;
        fLetterNumber = kSpouseLetter;
        return PrintLetter();
    }

private:
    Error PrintLetter() {
        const std::optional<std::vector<Symbol>> forms = FormsOf(fContext.Document, fItem);
        if (!forms) return Error::Unspecified;
        fDocuments.ResetCountries();
        fDocuments.SetIsCountry(fItem.LandeUdskrift);
        if (fItem.LandeUdskrift) {
            for (const Symbol form : *forms) CollectCountries(fDocuments, form, fParser);
        }
        do {
            fItem.RunProcedure();
            for (const Symbol& form : *forms) {
                const Error failure = PrintOneForm(form, &form == &forms->back());
                if (failure != Error::None) return failure;
            }
        } while (fDocuments.NextCountry());
        return Error::None;
    }

    /// The notes of all the entry's forms follow the last one.
    Error PrintOneForm(Symbol code, bool isLast) {
        if (code == 0) return Error::InvalidParameter;
        if (std::exchange(fSheetIsUsed, true)) fContext.Output.NewPage();
        const ScopedCountry country(fDocuments);
        const std::unique_ptr<TTavoForm> form = OpenPrintForm(fDocuments, code, fParser, fScreenFonts);
        if (!form) return Error::Unspecified;

        fNotes = form->CollectNotes(std::move(fNotes));
        const Error result = PrintForm(fContext, *form);
        if (result == Error::None && isLast) PrintNotesAfterForm(fContext, fNotes);
        return result;
    }

    PrintContext& fContext;
    const TPrintData& fItem;
    TDocArray& fDocuments;
    const TFonts& fScreenFonts;
    int fLetterNumber = kMainPersonLetter;
    TParserInfo fParser;
    std::vector<TNoteInfo> fNotes;
    bool fSheetIsUsed = false;
};

}  // namespace

Error PrintMenuEntry(PrintContext& context, const TPrintData& item, TDocArray& documents, const TFonts& screenFonts) {
    return ItemPrintout(context, item, documents, screenFonts).Print();
}

}  // namespace tavolin
