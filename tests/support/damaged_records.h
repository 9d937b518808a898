#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/drawing/metafile_records.h"

namespace tavolin {

/// A record of a kind that is played, as it is written and damaged: of the same length, but claiming more than it
/// holds or holding a value that cannot be played, or of a fixed kind and a word too short.
struct DamagedRecord {
    std::string_view Name;
    metafile::Function Kind;
    std::string Whole;
    std::string Damaged;
};

/// One for each kind of record that reads anything, and for each part that some of them read only at times.
std::vector<DamagedRecord> DamagedRecords();

/// A metafile of the one record.
std::string MetafileWithRecord(metafile::Function kind, std::string_view parameters);

}  // namespace tavolin
