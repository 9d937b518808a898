#include "office/word/letter_head/letter_head_texts.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/text.h"
#include "office/word/docx/custom_properties.h"
#include "office/word/docx/field.h"
#include "office/word/docx/word_document.h"

namespace tavolin {

namespace {

struct NamedText {
    std::string_view Name;
    std::string_view Text;
};

constexpr std::string_view kSetKeyword = "SET ";

/// Empty for a field of another kind. Only a blank ends the name.
std::string_view SetFieldName(std::string_view code) {
    code = Trim(code);
    if (!StartsWithIgnoreCase(code, kSetKeyword)) return {};
    code = TrimLeft(code.substr(kSetKeyword.size()));
    return code.substr(0, code.find(' '));
}

}  // namespace

LetterHeadTexts MakeLetterHeadTexts(const VariableReader& read, Household household, const TPrintOptions& options,
                                    std::string_view reportName, TDateValue today) {
    LetterHeadTexts texts{
        .Client = read("HP.Navn"),
        .Identity = "CPR-nr. " + read("HP.Lbnr"),
        .Date = fmt::format("{}.{}.{:04}", today.Day(), MonthName(today.Month()), today.Year()),
        .Sender = options.GetOfficeAddress().value_or(OfficeAddress()),
        .Preparer = read("KlSpec.Preparer"),
        .ReportName = std::string(reportName),
    };
    if (household == Household::Couple) {
        texts.Client += " og " + read("ÆF.Navn"_dk);
        texts.Identity += "\vCPR-nr. " + read("ÆF.Lbnr"_dk);
    }
    return texts;
}

void RewriteSetFields(WordDocument& document, const LetterHeadTexts& texts) {
    const NamedText known[] = {
        {"CoName", texts.Client},
        {"RepSubTitle", texts.Identity},
        {"LOB", texts.Sender.Brand},
        {"Off1Addr", texts.Sender.Address1},
        {"Off2Addr", texts.Sender.Address2},
        {"Off3Addr", texts.Sender.Address3},
        {"OffName", texts.Sender.Name},
        {"HdrInfo", texts.Date},
        {"FromName", texts.Preparer},
        {"ReportName", texts.ReportName},
    };
    for (DocxField& field : DocxField::FindAll(document.Body())) {
        const auto* match = std::ranges::find(known, SetFieldName(field.Code()), &NamedText::Name);
        if (match != std::end(known) && !field.IsInTextBox())
            field.SetCode(fmt::format("{}{} {}", kSetKeyword, match->Name, QuoteFieldText(ToUtf8(match->Text))));
    }
}

void WriteLetterHeadProperties(WordDocument& document, const LetterHeadTexts& texts) {
    const NamedText properties[] = {
        {"HVLFirmPrtName", "Firmanavn"},
        {"HVLSvcPrtName", texts.Sender.Brand},
        {"HVLOff1Addr", texts.Sender.Address1},
        {"HVLOff2Addr", texts.Sender.Address2},
        {"HVLOff3Addr", texts.Sender.Address3},
        {"HVLManualDate", texts.Date},
        {"HVLClient", texts.Client},
        {"HVLSubject", texts.ReportName},
        {"HVLRepSubTitle", texts.Identity},
        {"HVLHdrInfo", texts.Date},
    };
    for (const auto& [name, text] : properties) SetCustomProperty(document, name, text);
    for (const char* name : {"HVLClosing", "HVLClosing2", "HVLFromName", "HVLFromName2", "HVLFromPosn", "HVLFromPosn2",
                             "HVLenclHdr", "HVLencl", "HVLccHdr", "HVLcc"})
        SetCustomProperty(document, name, "");
}

}  // namespace tavolin
