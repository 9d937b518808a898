#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/params/param_file.h"

namespace tavolin {

class EDocument;

/// The list files of a tax year, merged into one tree. Its element "Lister" has an element for each list, and that
/// one for each entry.
class TTavoListFile {
public:
    /// Merges a file into the tree, unless that has been done before.
    void Load(const std::filesystem::path& fileName);

    /// Replaces the entries of each text list of the script that has a list of its name, with entries, here.
    void UpdateLists(EDocument& script) const;

    /// The value of Lister/a/b/c; empty when it is missing. Empty names are passed over.
    std::string GetLister(std::string_view a, std::string_view b, std::string_view c) const;

private:
    TParamFile fTree;
    std::vector<std::filesystem::path> fLoaded;
};

}  // namespace tavolin
