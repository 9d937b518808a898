#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/program_folder.h"
#include "core/params/param_file.h"

namespace tavolin {

inline constexpr std::string_view kParameterFileName = "Tavolin.xml";
inline constexpr std::string_view kParameterRootName = "Tavolin";

/// The installation's main configuration: the sections Program, Kunde, Aarstal, Metafiler and Adresser under the
/// element "Tavolin". The program only reads it.
class TTavoParamFile {
public:
    using NodePath = TParamFile::NodePath;

    explicit TTavoParamFile(std::filesystem::path programFolder) : fFolder(std::move(programFolder)) {}

    /// Where the files that the parameters name are looked for.
    const ProgramFolder& Folder() const { return fFolder; }
    /// The whole file, for loading and saving.
    TParamFile& Tree() { return fTree; }

    /// The node at a path below "Tavolin", or null. Empty names are passed over.
    const TTavoParamNode* FindNode(NodePath path) const;
    TTavoParamNode* FindNode(NodePath path);
    /// The value of that node; empty when it is missing.
    std::string GetValue(NodePath path) const;

    /// The names under Aarstal, sorted.
    std::vector<std::string> GetInstalledTaxYears() const;
    bool HasYear(int year) const;
    /// The customer's picture for the main window, which need not exist; empty when none is named.
    std::filesystem::path GetBackgroundImage() const;

private:
    ProgramFolder fFolder;
    TParamFile fTree;
};

/// Asks on which drive the parameter file is. Gives the drive's root folder, an empty path when the user accepted
/// without choosing a drive, and nothing when the user cancelled.
using DriveQuestion = std::function<std::optional<std::filesystem::path>()>;

/// Loads the parameter file of a program folder; a missing one is first copied from the drive that the user names.
/// Null means that the program cannot run; unless the user cancelled, the reason has been shown.
std::unique_ptr<TTavoParamFile> GetParameters(const std::filesystem::path& programFolder,
                                              const DriveQuestion& askForDrive);

}  // namespace tavolin
