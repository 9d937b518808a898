#include "config/year/formular_data.h"

#include <fmt/format.h>

#include "config/parameter_file.h"
#include "core/files/paths.h"
#include "core/files/system_file.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/text.h"

namespace tavolin {
namespace {

constexpr double kDefaultLineHeight = 4;
constexpr double kDefaultCharacterWidth = 2;

bool IsMetafile(std::string_view bytes) {
    constexpr std::string_view kPlaceableKey = "\xD7\xCD\xC6\x9A";
    constexpr std::size_t kPlaceableHeaderSize = 22;
    constexpr std::size_t kHeaderSize = 18;
    constexpr unsigned kInMemory = 1;
    constexpr unsigned kOnDisk = 2;

    const std::size_t start = bytes.starts_with(kPlaceableKey) ? kPlaceableHeaderSize : 0;
    if (bytes.size() < start + kHeaderSize) return false;
    const auto word = [&](std::size_t index) -> unsigned {
        const std::size_t at = start + 2 * index;
        return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
    };
    return (word(0) == kInMemory || word(0) == kOnDisk) && word(1) == kHeaderSize / 2;
}

std::string GetBackground(const std::filesystem::path& fileName, BadBackground policy) {
    constexpr std::string_view kFunction = "TFormularData::GetBackground";
    std::optional<std::string> bytes = ReadWholeFile(RequireFile(fileName));
    if (!bytes) throw ETavoExcpt(Error::Read, PathText(fileName), kFunction);
    if (IsMetafile(*bytes)) return std::move(*bytes);
    // Played, such a file draws nothing, and the pages would come out without a word of what is missing.
    const std::string refusal = PathText(fileName) + " kunne ikke læses: filen er ikke en metafil"_dk;
    if (policy == BadBackground::Raise) throw ETavoExcpt(Error::Read, refusal, kFunction);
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
