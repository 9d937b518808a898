#include "config/year/list_file.h"

#include <algorithm>

#include "script/document/document.h"

namespace tavolin {

void TTavoListFile::Load(const std::filesystem::path& fileName) {
    if (std::ranges::find(fLoaded, fileName) != fLoaded.end()) return;
    fTree.Load(fileName, /*clear=*/false);
    fLoaded.push_back(fileName);
}

void TTavoListFile::UpdateLists(EDocument& script) const {
    const TTavoParamNode* lists = fTree.FindNode({"Lister"});
    if (!lists) return;
    for (const auto& list : lists->Children()) {
        ETextList* target = script.FindTextList(SymbolCode(list->Name()));
        if (!target || list->Children().empty()) continue;
        target->Texts().Clear();
        for (const auto& entry : list->Children()) {
            if (!target->Texts().Add(entry->Value())) {
                throw ETavoExcpt(Error::OutOfMemory, "0", "TTavoXMLScriptFile::UpdateList");
            }
        }
    }
}

std::string TTavoListFile::GetLister(std::string_view a, std::string_view b, std::string_view c) const {
    const TTavoParamNode* node = fTree.FindNode({"Lister", a, b, c});
    return node ? node->Value() : std::string();
}

}  // namespace tavolin
