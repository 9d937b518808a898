#pragma once

#include <filesystem>

#include "core/params/param_file.h"

namespace tavolin {

/// Colorschemes.xml: the installation's at first, and the user's own from the first change on.
class ColorSchemeFile {
public:
    /// Shows why a file cannot be read, and then has no schemes.
    ColorSchemeFile(const std::filesystem::path& userFolder, const std::filesystem::path& dataFolder);

    TParamFile& Tree() { return fTree; }
    /// Raises when the file cannot be written.
    void SaveIfModified();

private:
    std::filesystem::path fUserFile;
    TParamFile fTree;
};

}  // namespace tavolin
