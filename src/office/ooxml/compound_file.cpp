#include "office/ooxml/compound_file.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "office/ooxml/little_endian.h"

namespace tavolin {

namespace {

constexpr std::uint32_t kNoSector = 0xFFFFFFFF;
constexpr std::size_t kHeaderFatSectors = 109;
constexpr std::size_t kDirectoryEntrySize = 128;
constexpr std::size_t kLongestName = 64;
constexpr char kStream = 2;

/// A little-endian number; `kNoSector` past the end, which ends any chain.
std::uint32_t Number(std::string_view bytes, std::size_t at, std::size_t size = 4) {
    return static_cast<std::uint32_t>(LittleEndian(bytes, at, size).value_or(kNoSector));
}

class Sectors {
public:
    explicit Sectors(std::string_view bytes) : fBytes(bytes) {
        const std::uint32_t shift = Number(bytes, 0x1E, 2);
        if (shift != 9 && shift != 12) return;
        fSize = std::size_t{1} << shift;
        // The header fills the first sector; a last sector may have been cut short.
        fCount = bytes.size() > fSize ? (bytes.size() - 1) / fSize : 0;
        for (std::size_t index = 0; index < kHeaderFatSectors; ++index)
            fTable.push_back(Number(bytes, 0x4C + 4 * index));
        std::uint32_t more = Number(bytes, 0x44);
        for (std::size_t hops = 0; IsSector(more) && hops < fCount; ++hops) {
            const std::string_view ids = Sector(more);
            for (std::size_t at = 0; at + 4 < fSize; at += 4) fTable.push_back(Number(ids, at));
            more = Number(ids, fSize - 4);
        }
    }

    bool IsSector(std::uint32_t id) const { return id < fCount; }
    std::string_view Sector(std::uint32_t id) const { return fBytes.substr((id + std::size_t{1}) * fSize, fSize); }
    std::uint32_t Next(std::uint32_t id) const {
        const std::size_t perSector = fSize / 4;
        const std::size_t table = id / perSector;
        if (table >= fTable.size() || !IsSector(fTable[table])) return kNoSector;
        return Number(Sector(fTable[table]), id % perSector * 4);
    }
    /// A chain that runs in a circle stops once it has been as long as the file.
    std::size_t Count() const { return fCount; }

private:
    std::string_view fBytes;
    std::size_t fSize = 0;
    std::size_t fCount = 0;
    std::vector<std::uint32_t> fTable;  ///< The sectors of the allocation table.
};

/// Compound files compare names without regard to case, and the names looked for are ASCII.
bool IsSameName(std::u16string_view name, std::u16string_view wanted) {
    const auto upper = [](char16_t letter) {
        return letter >= u'a' && letter <= u'z' ? static_cast<char16_t>(letter - u'a' + u'A') : letter;
    };
    return std::ranges::equal(name, wanted, {}, upper, upper);
}

}  // namespace

std::vector<std::u16string> CompoundFileStreams(std::string_view bytes) {
    if (!bytes.starts_with(kCompoundFileSignature)) return {};
    const Sectors sectors(bytes);
    std::vector<std::u16string> names;
    std::uint32_t id = Number(bytes, 0x30);
    for (std::size_t hops = 0; sectors.IsSector(id) && hops < sectors.Count(); ++hops, id = sectors.Next(id)) {
        const std::string_view entries = sectors.Sector(id);
        for (std::size_t at = 0; at + kDirectoryEntrySize <= entries.size(); at += kDirectoryEntrySize) {
            const std::string_view entry = entries.substr(at, kDirectoryEntrySize);
            // The length counts the closing null.
            const std::size_t length = std::min<std::size_t>(Number(entry, kLongestName, 2), kLongestName) / 2;
            if (entry[kLongestName + 2] != kStream || length < 2) continue;
            std::u16string& name = names.emplace_back(length - 1, u'\0');
            for (std::size_t index = 0; index < name.size(); ++index)
                name[index] = static_cast<char16_t>(Number(entry, 2 * index, 2));
        }
    }
    return names;
}

bool IsEncryptedPackage(std::string_view bytes) {
    const std::vector<std::u16string> streams = CompoundFileStreams(bytes);
    return std::ranges::all_of(
        std::to_array<std::u16string_view>({u"EncryptionInfo", u"EncryptedPackage"}), [&](std::u16string_view wanted) {
            return std::ranges::any_of(streams, [&](std::u16string_view name) { return IsSameName(name, wanted); });
        });
}

}  // namespace tavolin
