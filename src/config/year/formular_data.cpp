#include "config/year/formular_data.h"

#include <cerrno>

#include <fmt/format.h>

#include "config/parameter_file.h"
#include "config/program_folder.h"
#include "core/drawing/metafile_records.h"
#include "core/files/file_failure.h"
#include "core/files/paths.h"
#include "core/files/system_file.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/text.h"

namespace tavolin {
namespace {

constexpr double kDefaultLineHeight = 4;
constexpr double kDefaultCharacterWidth = 2;

std::string GetBackground(const std::filesystem::path& fileName, BadBackground policy) {
    FileReading reading = ReadFileOrError(fileName);
    std::string refusal;
    if (!reading.Content) {
        // Any other failure, such as a folder in the file's place, has a reason in the user's words.
        if (reading.SystemError == ENOENT) RaiseFileNotFound(fileName);
        refusal = NotReadText(fileName, reading.SystemError);
    } else {
        switch (metafile::ReadContents(reading.Content->Bytes).State) {
            case metafile::Condition::Sound: return std::move(reading.Content->Bytes);
            case metafile::Condition::Damaged: refusal = NotReadText(fileName, "filen er beskadiget"); break;
            case metafile::Condition::NoMetafile: refusal = NotReadText(fileName, "filen er ikke en metafil"); break;
        }
    }
    // Played, such a file draws nothing, or part of its picture, and the pages would come out without a word of what
    // is missing.
    if (policy == BadBackground::Raise) throw EPlainFailure(Error::Read, refusal);
    ShowWarning(refusal + "\nDen udelades på udskrifterne."_dk);
    return {};
}

const TTavoParamNode* FindPart(const TTavoParamFile& parameters, std::string_view set, int part) {
    return set.empty() ? nullptr : parameters.FindNode({"Metafiler", set, std::to_string(part)});
}

std::optional<std::filesystem::path> BackgroundPath(const TTavoParamFile& parameters, const TTavoParamNode& part) {
    const std::string_view name = part.GetAttribute("Fil");
    if (EqualsIgnoreCase(name, "NONE")) return std::nullopt;
    return parameters.Folder().InSubFolder(SubFolder::Metafiler, name);
}

}  // namespace

std::optional<TFormularData> ReadMetafilePart(const TTavoParamFile& parameters, std::string_view set, int part,
                                              BadBackground policy) {
    const TTavoParamNode* node = FindPart(parameters, set, part);
    if (!node) return std::nullopt;

    const auto integer = [&](std::string_view name) {
        const std::string_view text = node->GetAttribute(name);
        if (const std::optional<int> value = ParseInteger(Trim(text))) return *value;
        throw ETavoExcpt(Error::Unspecified,
                         fmt::format("Metafiler/{}/{}: {} '{}' er ikke et gyldigt heltal", set, part, name, text),
                         "TTavoXMLScriptFile::ReadMetafilePart");
    };
    const auto length = [&](std::string_view name, double fallback) {
        return TextToNumber(node->GetAttribute(name)).value_or(fallback);
    };

    TFormularData page;
    if (const auto fileName = BackgroundPath(parameters, *node)) page.Background = GetBackground(*fileName, policy);
    page.FlereSider = node->GetAttribute("FlereSider") != "0";
    page.Startlinie = integer("Startlinie");
    page.Slutlinie = integer("Slutlinie");
    page.BlankeLinier = integer("BlankeLinier");
    page.OffsetX = length("OffsetX", 0);
    page.OffsetY = length("OffsetY", 0);
    page.Linieafstand = length("Linieafstand", kDefaultLineHeight);
    page.BogstavBredde = length("BogstavBredde", kDefaultCharacterWidth);
    return page;
}

bool HasBackgroundFile(const TTavoParamFile& parameters, std::string_view set) {
    for (int part = 1; const TTavoParamNode* node = FindPart(parameters, set, part); ++part) {
        const auto fileName = BackgroundPath(parameters, *node);
        if (fileName && FileExists(*fileName)) return true;
    }
    return false;
}

}  // namespace tavolin
