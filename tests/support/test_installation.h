#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "config/parameter_file.h"
#include "core/files/private_folder.h"

namespace tavolin {

struct TheExample;

/// A complete installation in a temporary program folder, for tests of the configuration and the layers above it.
///
/// Every year has the lists of Data/Kommuner.xml and Data/Adresser.xml, which start empty, logos without a background
/// and the empty template Templates/Basis.dotx. There is one office, in "Dansk". The expected versions are the
/// program's own, 24.1.0 for the script and 24.1 for the table. Changes reach both `Parameters` and Tavolin.xml.
class TestInstallation {
public:
    /// `yearText` is in the language of docs/mkyear.md.
    explicit TestInstallation(std::string_view yearText = "script Tavolin",
                              std::initializer_list<int> years = {2023, 2024});
    /// A copy of the example installation instead.
    explicit TestInstallation(TheExample);

    const std::filesystem::path& Folder() const { return fParameters.Folder().Path(); }
    const TTavoParamFile& Parameters() const { return fParameters; }

    /// Sets the value, or an attribute, of the element at a path below "Tavolin", making what is missing of it.
    void Set(TTavoParamFile::NodePath path, std::string_view value);
    void SetAttribute(TTavoParamFile::NodePath path, std::string_view name, std::string_view value);
    void Remove(TTavoParamFile::NodePath parent, std::string_view name);

    /// Gives every year a printout with a one-page metafile set of the same name, without a background.
    void AddPrintout(std::string_view name, std::string_view wordTemplate = {});

    /// Replaces the year's list file; `lists` is what stands inside its element "Lister".
    void WriteLists(std::string_view lists) const;
    /// Writes a file below the program folder and gives its path.
    std::filesystem::path WriteFile(const std::filesystem::path& name, std::string_view bytes) const;

private:
    TTavoParamNode& Element(TTavoParamFile::NodePath path);
    void Save();

    PrivateFolder fFolder;
    TTavoParamFile fParameters{fFolder.Path()};
};

}  // namespace tavolin
