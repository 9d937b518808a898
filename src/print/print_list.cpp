#include "print/print_list.h"

#include <algorithm>
#include <ranges>

#include "config/year/tax_year.h"
#include "document/document.h"
#include "forms/form.h"
#include "script/document/document_api.h"
#include "script/objects/menu.h"
#include "windows/document_windows.h"

namespace tavolin {
namespace {

TPrintData MenuEntry(const TTavoDoc& document, const EMenuItem& menuItem, const EEventAct& action) {
    TPrintData item = {
        .Kind = action.Kind == EventActionKind::PrintList ? PrintItemKind::NameList : PrintItemKind::Form,
        .Name = menuItem.Caption(),
        .Id = action.Target,
        .MenuItem = &menuItem,
        .Enabled = menuItem.Enabled()};
    const std::optional<std::vector<Symbol>> forms = FormsOf(document, item);
    if (!forms) return item;

    const auto holdsForAll = [&](bool (TTavoXMLScriptFile::*flag)(std::string_view) const) {
        return std::ranges::all_of(
            *forms, [&](Symbol form) { return (document.Description().*flag)(GetPrintFormKey(document, form)); });
    };
    item.NotesAllowed = holdsForAll(&TTavoXMLScriptFile::GetNoterUdskrives);
    item.BrevUdskrift = holdsForAll(&TTavoXMLScriptFile::GetBrevUdskrift);
    item.LandeUdskrift = holdsForAll(&TTavoXMLScriptFile::GetLandeUdskrift);
    return item;
}

}  // namespace

TPrintListData GetPrintListData(const TTavoDoc& document) {
    const DocumentWindows& windows = DocumentWindows::Of(document);
    TPrintListData list;
    for (const EMenuItem* menuItem : windows.ScriptMenuItems()) {
        const std::optional<EEventAct> action = menuItem->GetPrintAction();
        if (action && action->Target != 0) list.push_back(MenuEntry(document, *menuItem, *action));
    }
    const std::vector<TTavoForm*> forms = windows.OpenForms();
    for (const TTavoForm* form : std::views::reverse(forms)) list.push_back({.Name = form->GetCaption()});
    return list;
}

bool SelectByKey(TPrintListData& list, Symbol id, const EProcedure* procedure) {
    const auto found = std::find_if(list.rbegin(), list.rend(), [&](const TPrintData& item) {
        return item.MenuItem && item.Id == id && (!procedure || item.MenuItem->Procedure() == procedure);
    });
    if (found == list.rend()) return false;
    found->Selected = found->WithNotes = true;
    return true;
}

std::optional<std::vector<Symbol>> FormsOf(const TTavoDoc& document, const TPrintData& item) {
    if (item.Kind == PrintItemKind::Form) return std::vector{item.Id};
    const std::vector<Symbol>* members = document.Script().GetNameListItems(item.Id);
    return members ? std::optional(*members) : std::nullopt;
}

PrintoutKind KindOfPrintout(const TTavoDoc& document, const TPrintData& item) {
    const auto kindOf = [&](Symbol code) {
        return document.Description().GetPrintoutKind(GetPrintFormKey(document, code));
    };
    if (const PrintoutKind own = kindOf(item.Id); own != PrintoutKind::Unknown) return own;
    const std::vector<Symbol>* members = document.Script().GetNameListItems(item.Id);
    if (!members) return PrintoutKind::Unknown;

    PrintoutKind kind = PrintoutKind::Word;
    for (const Symbol member : *members) {
        const PrintoutKind memberKind = kindOf(member);
        if (memberKind == PrintoutKind::Unknown) return memberKind;
        if (memberKind == PrintoutKind::Printer) kind = memberKind;
    }
    return kind;
}

}  // namespace tavolin
