#include "script/objects/text_list.h"

#include "script/reader/script.h"

namespace tavolin {

void ETextList::Build() {
    constexpr std::string_view kWhere = "ETextList::Build";
    constexpr std::size_t kEntryCapacity = 256;

    EScript& script = Script();
    SetId(script.ReadIdent());
    const Token next = script.NextSymbol();
    if (next == token::kDefinitionEnd) return;
    if (next != token::kList) BuildErrorSymbol(kWhere);
    script.NextSymbol();
    script.SkipCount();

    TextOrIdent entry = script.GetTextOrIdent(kEntryCapacity);
    for (; entry.Kind == token::kPlainText; entry = script.GetTextOrIdent(kEntryCapacity)) {
        RequireRoom(fTexts.GetCount(), kWhere);
        fTexts.Add(std::move(entry.Text));
    }
    Require(entry.Kind, token::kListEnd, kWhere);
    script.Expect(token::kDefinitionEnd);
}

}  // namespace tavolin
