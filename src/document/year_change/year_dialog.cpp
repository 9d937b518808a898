#include "document/year_change/year_dialog.h"

#include "config/year/tax_year.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/text.h"
#include "document/document.h"
#include "document/document_view.h"
#include "document/file/saving.h"
#include "document/script_names.h"
#include "document/year_change/year_change.h"
#include "script/document/document_api.h"
#include "script/objects/text_list.h"

namespace tavolin {
namespace {

constexpr std::string_view kNextYear = "NextYear";

void ShowForm(TTavoDoc& document, FormWindow& window) {
    const int nextYear = document.Year() + 1;
    if (document.Description().HasYear(nextYear)) {
        static_cast<void>(document.WriteVariable(kNextYear, std::to_string(nextYear)));
    }

    // The choices are typed into variables of the document, but are no change to it.
    const bool wasModified = document.IsModified();
    const auto finish = [&] {
        document.View().RemoveForm(window);
        if (!wasModified) document.ClearModified();
    };
    try {
        window.RunYearDialog();
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

std::string ReadChoice(TTavoDoc& document, std::string_view name) {
    const ReadResult<std::string> choice = document.GetVarValue(name, {.Width = 5, .Decimals = 0});
    if (!choice) RaiseYearChangeFailure(choice.Index);
    return std::string(Trim(choice.Value));
}

int ReadYear(TTavoDoc& document, std::string_view name) {
    const int year = ParseInteger(ReadChoice(document, name)).value_or(0);
    if (year == 0) RaiseYearChangeFailure(Error::YearNotInstalled);
    return year;
}

SaveFlags FlagsOfChoice(int valuesToCarry) {
    switch (valuesToCarry) {
        case 1: return kSaveBaseData;
        case 2: return kSaveBaseData | kSaveOpeningBalances;
        case 3: return kSaveAllValues | kSaveOpeningBalances;
        case 4: return kSaveAllValues;
        default: return 0;
    }
}

std::string NotInstalled(int year) {
    return "Skatteåret "_dk + std::to_string(year) + " er ikke installeret!";
}

/// Nothing when the user wants no change, or has been told why there can be none.
std::optional<YearChange> ReadChoices(TTavoDoc& document) {
    const int valuesToCarry = ParseInteger(ReadChoice(document, "NytYear.Opdater")).value_or(0);
    if (valuesToCarry <= 0) return std::nullopt;

    YearChange change{.Flags = FlagsOfChoice(valuesToCarry)};
    if (ReadChoice(document, "NytYear.MedNoter") == "Ja") change.Flags |= kSaveNotes;
    change.To = ParseInteger(ReadChoice(document, kNextYear)).value_or(0);
    change.From = ReadYear(document, script_names::kTaxYear);

    const TTavoXMLScriptFile& description = document.Description();
    if (change.To == 0) {
        // The form leaves the year empty when the next one is not installed.
        if (description.HasYear(change.From + 1)) RaiseYearChangeFailure(Error::YearNotInstalled);
        ShowMessage(NotInstalled(change.From + 1));
        return std::nullopt;
    }
    if (change.To == change.From) {
        std::string text = "Det årstal du skifter til er allerede dokumentets skatteår!"_dk;
        // The form offers only the installed years, so the next year may be what was wanted.
        if (!description.HasYear(change.From + 1)) text += '\n' + NotInstalled(change.From + 1);
        ShowMessage(text);
        return std::nullopt;
    }
    if (change.Flags & kSaveOpeningBalances && change.To != change.From + 1) {
        ShowMessage("Der kan kun overføres primo/ultimodata hvis der skiftes til næste år!"_dk);
        return std::nullopt;
    }
    if (!description.HasYear(change.To)) {
        ShowMessage(NotInstalled(change.To));
        return std::nullopt;
    }
    return change;
}

}  // namespace

Error PrepareYearDialog(TTavoDoc& document) {
    if (document.HasPeriods() || document.Parent()) {
        const TTavoDoc& whole = document.Parent() ? *document.Parent() : document;
        if (whole.IsInteractive()) ShowMessage("Et dokument med perioder kan ikke skifte skatteår!"_dk);
        return Error::HasSubDocuments;
    }
    if (document.IsPrinting() || !OfferToSave(document)) return Error::CannotClose;

    if (ETextList* years = document.Script().FindTextList(SymbolCode("NytAarsTal"))) {
        years->Texts().Clear();
        for (const std::string& year : document.Description().Parameters().GetInstalledTaxYears()) {
            years->Texts().Add(year);
        }
    }
    return Error::None;
}

Error RunYearDialog(TTavoDoc& document, FormWindow& window) {
    ShowForm(document, window);
    const std::optional<YearChange> change = ReadChoices(document);
    if (!change) return Error::Cancelled;
    ChangeYear(document, *change);
    return Error::None;
}

}  // namespace tavolin
