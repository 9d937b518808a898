#include "config/year/formular_data.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "config/parameter_file.h"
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

enum class MetafileState { NoMetafile, Damaged, Sound };

/// The header tells a metafile from another file. Played, a metafile that is cut short draws what comes before the
/// cut and leaves the rest out without a word, so the sizes of the header and of every record are checked here, where
/// the file is read.
MetafileState StateOf(std::string_view bytes) {
    constexpr std::string_view kPlaceableKey = "\xD7\xCD\xC6\x9A";
    constexpr std::size_t kPlaceableHeaderSize = 22;
    constexpr std::size_t kHeaderSize = 18;
    constexpr std::size_t kFileSizeAt = 6;
    constexpr std::size_t kRecordHeadSize = 6;
    constexpr unsigned kInMemory = 1;
    constexpr unsigned kOnDisk = 2;
    constexpr unsigned kEndOfFile = 0;

    if (bytes.starts_with(kPlaceableKey)) bytes.remove_prefix(std::min(bytes.size(), kPlaceableHeaderSize));
    if (bytes.size() < kHeaderSize) return MetafileState::NoMetafile;
    const auto word = [&](std::size_t at) -> std::uint32_t {
        return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
    };
    // Sizes are counted in words of two bytes.
    const auto size = [&](std::size_t at) { return 2 * std::uint64_t{word(at) | word(at + 2) << 16}; };
    if ((word(0) != kInMemory && word(0) != kOnDisk) || word(2) != kHeaderSize / 2) return MetafileState::NoMetafile;
    if (size(kFileSizeAt) > bytes.size()) return MetafileState::Damaged;

    for (std::size_t at = kHeaderSize; at < bytes.size();) {
        const std::size_t rest = bytes.size() - at;
        if (rest < kRecordHeadSize) return MetafileState::Damaged;
        const std::uint64_t length = size(at);
        if (length < kRecordHeadSize || length > rest) return MetafileState::Damaged;
        if (word(at + 4) == kEndOfFile) break;
        at += length;
    }
    return MetafileState::Sound;
}

std::string GetBackground(const std::filesystem::path& fileName, BadBackground policy) {
    FileReading reading = ReadFileOrError(RequireFile(fileName));
    std::string refusal;
    if (!reading.Content) {
        refusal = NotReadText(fileName, reading.SystemError);
    } else {
        switch (StateOf(reading.Content->Bytes)) {
            case MetafileState::Sound: return std::move(reading.Content->Bytes);
            case MetafileState::Damaged:
                refusal = PathText(fileName) + " kunne ikke læses: filen er beskadiget"_dk;
                break;
            case MetafileState::NoMetafile:
                refusal = PathText(fileName) + " kunne ikke læses: filen er ikke en metafil"_dk;
                break;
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
