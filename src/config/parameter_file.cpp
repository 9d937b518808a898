#include "config/parameter_file.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "core/encoding.h"
#include "core/files/file_failure.h"
#include "core/files/file_replacement.h"
#include "core/files/paths.h"
#include "core/messages.h"

namespace tavolin {
namespace {

bool FetchParameterFile(const std::filesystem::path& target, const DriveQuestion& askForDrive) {
    const std::optional<std::filesystem::path> drive = askForDrive();
    if (!drive) return false;
    if (drive->empty()) {
        ShowMessage("Der blev ikke angivet noget drev!");
        return false;
    }
    const std::filesystem::path source = MatchPath(*drive, kParameterFileName);
    if (!FileExists(source)) {
        ShowMessage("Der blev ikke fundet noget 'Tavolin.xml' på det angivne drev!"_dk);
        return false;
    }
    const std::optional<std::string> bytes = ReadWholeFile(source);
    if (!bytes || ReplaceFile(target, *bytes)) {
        ShowMessage("Filen kunne ikke kopieres til Tavolin programbiblioteket!");
        return false;
    }
    return true;
}

}  // namespace

const TTavoParamNode* TTavoParamFile::FindNode(NodePath path) const {
    const TTavoParamNode* node = fTree.RootNode().FindNode(kParameterRootName);
    for (const std::string_view name : path) {
        if (node && !name.empty()) node = node->FindNode(name);
    }
    return node;
}

TTavoParamNode* TTavoParamFile::FindNode(NodePath path) {
    return const_cast<TTavoParamNode*>(std::as_const(*this).FindNode(path));
}

std::string TTavoParamFile::GetValue(NodePath path) const {
    const TTavoParamNode* node = FindNode(path);
    return node ? node->Value() : std::string();
}

std::vector<std::string> TTavoParamFile::GetInstalledTaxYears() const {
    std::vector<std::string> years;
    if (const TTavoParamNode* section = FindNode({"Aarstal"})) {
        for (const auto& year : section->Children()) years.push_back(year->Name());
    }
    std::ranges::sort(years);
    return years;
}

bool TTavoParamFile::HasYear(int year) const {
    return FindNode({"Aarstal", std::to_string(year)}) != nullptr;
}

std::filesystem::path TTavoParamFile::GetBackgroundImage() const {
    const TTavoParamNode* image = FindNode({"Kunde", "Baggrundsbillede"});
    return image ? fFolder.AsGivenOrInSubFolder(SubFolder::Data, image->Value()) : std::filesystem::path();
}

std::unique_ptr<TTavoParamFile> GetParameters(const std::filesystem::path& programFolder,
                                              const DriveQuestion& askForDrive) {
    const std::filesystem::path fileName = MatchPath(programFolder, kParameterFileName);
    try {
        if (!FileExists(fileName) && !FetchParameterFile(fileName, askForDrive)) return nullptr;
        auto parameters = std::make_unique<TTavoParamFile>(programFolder);
        // The faults of the file are the installation's, like a file that cannot be fetched, not the program's.
        const FileReading reading = ReadFileOrError(fileName);
        if (!reading.Content) {
            ShowMessage(NotReadText(fileName, reading.SystemError));
            return nullptr;
        }
        try {
            parameters->Tree().LoadText(reading.Content->Bytes);
        } catch (const ETavoExcpt& failure) {
            ShowMessage(fmt::format("{} er beskadiget i linie {}: {}", PathText(fileName),
                                    parameters->Tree().LineNumber(), TErrorTable::FindMessage(failure.Index())));
            return nullptr;
        }
        // Without its root the file holds no year, and every new document would be told that its year is missing.
        if (!parameters->FindNode({})) {
            ShowMessage(PathText(fileName) + " er tom eller beskadiget");
            return nullptr;
        }
        return parameters;
    } catch (const ETavoExcpt& failure) {
        ShowErrorBox(failure.Index(), failure.Message(), failure.ExtraText(), failure.Fatal());
        return nullptr;
    }
}

}  // namespace tavolin
