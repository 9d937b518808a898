#include "config/year/list_file.h"

#include <algorithm>

namespace tavolin {

void TTavoListFile::Load(const std::filesystem::path& fileName) {
    if (std::ranges::find(fLoaded, fileName) != fLoaded.end()) return;
    fTree.Load(fileName, /*clear=*/false);
    fLoaded.push_back(fileName);
}

std::string TTavoListFile::GetLister(std::string_view a, std::string_view b, std::string_view c) const {
    const TTavoParamNode* node = fTree.FindNode({"Lister", a, b, c});
    return node ? node->Value() : std::string();
}

}  // namespace tavolin
