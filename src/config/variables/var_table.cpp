#include "config/variables/var_table.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <numeric>
#include <ranges>

#include "core/error.h"
#include "core/files/paths.h"
#include "core/files/system_file.h"

namespace tavolin {
namespace {

constexpr std::size_t kMaxNameLength = 80;
constexpr std::size_t kSmallestRecord = 11;
constexpr VarTable::Position kFreeSlot = std::numeric_limits<VarTable::Position>::max();

enum FlagBit {
    kYearBalance = 0x40,
    kRangeBalance = 0x20,
    kBaseData = 0x10,
    kOneValue = 0x08,
    kPrincipal = 0x04,
    kDateValue = 0x02
};

class ImageReader {
public:
    ImageReader(std::string_view image, std::string_view fileName) : fImage(image), fRest(image), fFileName(fileName) {}

    std::size_t Offset() const { return fImage.size() - fRest.size(); }
    void Seek(std::size_t offset) { fRest = fImage.substr(offset); }

    int Byte() {
        if (fRest.empty()) Fail();
        const auto byte = static_cast<unsigned char>(fRest.front());
        fRest.remove_prefix(1);
        return byte;
    }

    /// Nothing at the end of the list.
    std::optional<VarInfo> Record() {
        const int high = Byte();
        const KeyArt art{high << 8 | Byte()};
        if (art == KeyArt::Slut) return std::nullopt;

        VarInfo record{.Name = Name()};
        record.Key = {art,           KeyEj{Byte()},  Byte(),       KeyPt{Byte()}, KeyBlt{Byte()},
                      KeyVt{Byte()}, KeyLmp{Byte()}, KeyBt{Byte()}};
        const int flags = Byte();
        record.YearBalance = flags & kYearBalance;
        record.RangeBalance = flags & kRangeBalance;
        record.BaseData = flags & kBaseData;
        record.OneValue = flags & kOneValue;
        record.Principal = flags & kPrincipal;
        record.DateValue = flags & kDateValue;
        return record;
    }

private:
    std::string_view Name() {
        const std::size_t length = fRest.find('\0');
        if (length > kMaxNameLength) Fail();
        const std::string_view name = fRest.substr(0, length);
        fRest.remove_prefix(length + 1);
        return name;
    }

    [[noreturn]] void Fail() const { throw ETavoExcpt(Error::Read, fFileName, "TVarList::DoBuild"); }

    std::string_view fImage;
    std::string_view fRest;
    std::string_view fFileName;
};

struct Place {
    std::uint64_t PackedKey;
    VarTable::Position IndexInFile;
    std::uint32_t Offset;

    auto operator<=>(const Place&) const = default;
};

std::size_t GroupOf(KeyArt art) {
    return static_cast<std::uint8_t>(art);
}

}  // namespace

VarTable::VarTable(std::string image, std::string_view fileName) : fImage(std::move(image)) {
    ImageReader reader(fImage, fileName);
    fVersion = {reader.Byte(), reader.Byte()};

    // Only the places are sorted, and the records read again from there: that spares a second array of records.
    std::vector<Place> places;
    places.reserve(fImage.size() / kSmallestRecord);
    for (std::size_t offset = reader.Offset(); const auto record = reader.Record(); offset = reader.Offset()) {
        places.push_back(
            {PackKey(record->Key), static_cast<Position>(places.size()), static_cast<std::uint32_t>(offset)});
    }
    std::sort(places.begin(), places.end());

    fRecords.reserve(places.size());
    fFileOrder.resize(places.size());
    for (const Place& place : places) {
        reader.Seek(place.Offset);
        VarInfo& record = fRecords.emplace_back(*reader.Record());
        record.Code = SymbolCode(record.Name);
        fFileOrder[place.IndexInFile] = {record.Code, static_cast<Position>(fRecords.size() - 1)};
    }
    IndexGroups();
    IndexNames();
    // A code keeps the first position that it is given.
    fByCode.Reserve(fFileOrder.size());
    for (const Entry& entry : std::views::reverse(fFileOrder)) fByCode.Insert(entry.Code, entry.At + 1);
}

std::optional<VarTable::Position> VarTable::FindByCode(Symbol code) const {
    const std::uint32_t found = fByCode.Find(code);
    return found == 0 ? std::nullopt : std::optional<Position>(found - 1);
}

std::shared_ptr<const VarTable> VarTable::Load(const std::filesystem::path& fileName) {
    // A file that cannot be read is reported as one that ends too soon.
    return std::make_shared<VarTable>(ReadWholeFile(fileName).value_or(""), PathText(fileName));
}

void VarTable::IndexGroups() {
    for (const VarInfo& record : fRecords) ++fGroupStart[GroupOf(record.Key.Art) + 1];
    std::partial_sum(fGroupStart.begin(), fGroupStart.end(), fGroupStart.begin());
}

void VarTable::IndexNames() {
    fByName.assign(std::bit_ceil(2 * fRecords.size() + 1), kFreeSlot);
    for (Position at = 0; at < fRecords.size(); ++at) {
        Position& best = fByName[NameSlot(fRecords[at].Name)];
        if (best == kFreeSlot || !fRecords[best].Principal) best = at;
    }
}

std::size_t VarTable::NameSlot(std::string_view name) const {
    const std::size_t mask = fByName.size() - 1;
    std::size_t slot = std::hash<std::string_view>()(name) & mask;
    while (fByName[slot] != kFreeSlot && fRecords[fByName[slot]].Name != name) slot = (slot + 1) & mask;
    return slot;
}

std::optional<VarTable::Position> VarTable::FindByName(std::string_view name) const {
    const Position at = fByName[NameSlot(name)];
    return at == kFreeSlot ? std::nullopt : std::optional(at);
}

std::vector<VarTable::Position> VarTable::FindMatches(const VarKey& key) const {
    std::vector<Position> matches;
    const auto scanGroups = [&](std::size_t first, std::size_t last) {
        for (Position at = fGroupStart[first]; at < fGroupStart[last + 1]; ++at) {
            if (KeyPartsMatch(fRecords[at].Key, key)) matches.push_back(at);
        }
    };
    if (key.Art == KeyArt::Alle) {
        scanGroups(0, kArtGroups - 1);
        return matches;
    }
    // A record whose own art is "Alle" matches every art, so its group is always searched too.
    const auto [low, high] = std::minmax({GroupOf(key.Art), GroupOf(KeyArt::Alle)});
    scanGroups(low, low);
    if (high != low) scanGroups(high, high);
    return matches;
}

}  // namespace tavolin
