#include "eval/letter_info.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "config/print_options.h"
#include "core/number_text.h"
#include "core/text.h"
#include "eval/document_source.h"
#include "notes/note_handler.h"

namespace tavolin {
namespace {

constexpr DanishText kMainPerson = "HP."_dk;
constexpr DanishText kSpouse = "ÆF."_dk;

[[noreturn]] void RaiseUnreadable(Error index, std::string_view name) {
    throw ETavoExcpt(index, fmt::format("{}: {}", TErrorTable::FindMessage(index), name), "TLetterInfo::TLetterInfo");
}

std::string GetTrimmedValue(DocumentSource& document, std::string_view name, int decimals = 0) {
    const VariableText value = document.ReadVariable(name, decimals);
    if (value.Result != Error::None) RaiseUnreadable(value.Result, name);
    return std::string(Trim(value.Text));
}

int GetIntValue(DocumentSource& document, std::string_view name) {
    const std::string text = GetTrimmedValue(document, name);
    const std::optional<int> number = text.empty() ? 0 : ParseInteger(text);
    if (!number) RaiseUnreadable(Error::Unspecified, name);
    return *number;
}

/// A share or a business is held as soon as it is above 0, however little. The number is read from the variable's text,
/// so it is 0 only when the text is.
bool IsHeld(DocumentSource& document, std::string_view name) {
    const std::string text = GetTrimmedValue(document, name, kOwnDecimals);
    const std::optional<long double> number = text.empty() ? 0 : ParseDecimal(text);
    if (!number) RaiseUnreadable(Error::Unspecified, name);
    return *number > 0;
}

bool SameForBoth(DocumentSource& document, std::initializer_list<std::string_view> names) {
    return std::ranges::all_of(names, [&](std::string_view name) {
        const std::string mainPersons = GetTrimmedValue(document, kMainPerson + name);
        return mainPersons == GetTrimmedValue(document, kSpouse + name);
    });
}

}  // namespace

TLetterInfo::TLetterInfo(DocumentSource& document)
    : fDocument(&document),
      fSingle(GetIntValue(document, "P23.Ugift") != 0),
      fCommonAddress(fSingle || SameForBoth(document, {"Gade", "By"})),
      fCommonSlutKomAddress(fSingle || SameForBoth(document, {"SlutKomNavn", "SlutKomGade", "SlutKomBy"})) {
    const auto holds = [&](std::string_view pattern, int index) {
        return IsHeld(document, fmt::format(fmt::runtime(pattern), index + 1));
    };
    for (int i = 0; i < Holdings::kCount; ++i) {
        fMainPersonHoldings.Properties[i] = holds("Ejendom.HP.Andel{}", i);
        fSpouseHoldings.Properties[i] = holds("Ejendom.ÆF.Andel{}"_dk, i);
    }
    for (int i = 0; i < Holdings::kCount; ++i) {
        fMainPersonHoldings.Businesses[i] = holds("V{}.H", i);
        fSpouseHoldings.Businesses[i] = holds("V{}.Æ"_dk, i);
    }
}

void TLetterInfo::SetRecipient(Recipient recipient, std::string_view formName) {
    fRecipient = recipient;
    if (TNoteHandler* notes = fDocument->RunningNotes()) {
        notes->InitNoteReport(formName, static_cast<NoteAudience>(recipient), fDocument->GetPrintOptions().TextID);
    }
}

bool TLetterInfo::TwoLetters() const {
    return (fRecipient == Recipient::Person && !fCommonAddress) ||
           (fRecipient == Recipient::SlutKom && !fCommonSlutKomAddress);
}

std::string TLetterInfo::GetAddressLines(int letterNumber) const {
    const DanishText own = letterNumber == kMainPersonLetter ? kMainPerson : kSpouse;
    const DanishText other = letterNumber == kMainPersonLetter ? kSpouse : kMainPerson;
    std::vector<std::string> names;
    if (fRecipient == Recipient::SlutKom) {
        names = {own + "SlutKomForNavn", own + "SlutKomNavn", own + "SlutKomGade", own + "SlutKomBy"};
    } else if (fRecipient == Recipient::Person) {
        names = {own + "Navn", own + "Gade", own + "By"};
        if (!fSingle && fCommonAddress) names.insert(names.begin() + 1, other + "Navn");
    }

    std::vector<std::string> lines;
    for (const std::string& name : names) {
        VariableText value = fDocument->ReadVariable(name, 0);
        if (value.Result != Error::None) return {};
        lines.push_back(std::move(value.Text));
    }
    return fmt::to_string(fmt::join(lines, "\n"));
}

}  // namespace tavolin
