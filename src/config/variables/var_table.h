#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "config/variables/var_info.h"
#include "core/symbol_code.h"
#include "script/formula/hash_long.h"

namespace tavolin {

/// A variable-table file, parsed, sorted and indexed once for all the documents of a calculation.
///
/// The file is two version bytes and then records, up to an art of 0. A record is its art (16 bits, high byte first),
/// a zero-terminated name of at most 80 characters, one byte each for ej, ejnr, pt, blt, vt, lmp and bt, and the flags.
class VarTable {
public:
    /// An index into `Records`.
    using Position = std::uint32_t;

    struct Entry {
        Symbol Code;
        Position At;
    };

    /// Raises `Error::Read`, with `fileName` as its text, when the image is cut short or a name is too long.
    explicit VarTable(std::string image, std::string_view fileName = {});
    static std::shared_ptr<const VarTable> Load(const std::filesystem::path& fileName);
    VarTable(const VarTable&) = delete;
    VarTable& operator=(const VarTable&) = delete;

    std::array<int, 2> Version() const { return fVersion; }
    /// Ordered by packed key and then as in the file.
    std::span<const VarInfo> Records() const { return fRecords; }
    /// Each record's symbol code and position, in the order of the file.
    std::span<const Entry> FileOrder() const { return fFileOrder; }

    /// The records that match a key, in ascending order.
    std::vector<Position> FindMatches(const VarKey& key) const;
    /// The first principal record with exactly this name, else the last with it.
    std::optional<Position> FindByName(std::string_view name) const;
    /// The record that a variable takes its period rules from: the last of its name in the file.
    std::optional<Position> FindByCode(Symbol code) const;

private:
    static constexpr std::size_t kArtGroups = 256;

    void IndexGroups();
    void IndexNames();
    std::size_t NameSlot(std::string_view name) const;

    /// The records' names point into it.
    std::string fImage;
    std::array<int, 2> fVersion{};
    std::vector<VarInfo> fRecords;
    std::vector<Entry> fFileOrder;
    /// The packed key keeps together the records whose arts share a low byte; this is where each such group starts.
    std::array<Position, kArtGroups + 1> fGroupStart{};
    /// A hash table of positions with linear probing, so that a load allocates nothing for each name.
    std::vector<Position> fByName;
    /// Each position plus one.
    EHashLong fByCode;
};

}  // namespace tavolin
