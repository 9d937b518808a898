#include <algorithm>

#include "core/text.h"
#include "eval/expression/tokens.h"
#include "eval/parser_info.h"
#include "eval/template_error.h"
#include "eval/value.h"

namespace tavolin {
namespace {

constexpr std::string_view kFormatLetters = "DFLO";
constexpr std::string_view kTrace = "TValue::GetVarFormat";

int GetInteger(std::string_view& text, char lead) {
    const std::optional<NumberLiteral> literal = ParseNumber(text, lead);
    if (!literal || !literal->IsWhole) RaiseTemplateError("Heltal forventet", "TValue::GetInteger");
    return ToWholeNumber(AsRead(literal->Value));
}

int GetDocumentIndex(std::string_view& text, const TParserInfo& context) {
    if (!IsNumberStart(text)) RaiseTemplateError("Dokumentnummer angivelse skal være et tal"_dk, kTrace);
    const int index = GetInteger(text, context.Lead());
    if (index < kAllDocuments || index >= context.Documents().Count()) {
        RaiseTemplateError("Der refereres til et ikke-eksisterende dokument", "TValue::CheckDocNo");
    }
    return index;
}

}  // namespace

void TValuex::GetVarFormat(std::string_view& text, bool allCodes) {
    const char lead = fContext->Lead();
    const auto getCount = [&] { return std::min(GetInteger(text, lead), static_cast<int>(kMaxTextLength)); };
    while (text.size() >= 2 && text.front() == lead) {
        const char letter = UpperChar(text[1]);
        if (kFormatLetters.find(letter) == std::string_view::npos) return;
        if (letter != 'F' && !allCodes) {
            RaiseTemplateError("Formatkoder efter et variabelnavn der er brugt som argument", kTrace);
        }
        text.remove_prefix(2);
        switch (letter) {
            case 'D': fFormat.Decimals = getCount(); break;
            case 'F': fFormat.Key = GetDocumentIndex(text, *fContext); break;
            case 'L': fFormat.Length = getCount(); break;
            case 'O': fFormat.Negate = GetInteger(text, lead) != 0; break;
            default: break;
        }
    }
}

std::string TValuex::CopyUntilLead(std::string_view& text) const {
    std::string copy(text.substr(0, std::min(text.find(fContext->Lead()), kMaxTextLength)));
    text.remove_prefix(copy.size());
    return copy;
}

}  // namespace tavolin
