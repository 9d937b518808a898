#pragma once

#include <cstdint>

namespace tavolin {

/// What goes into a document file. The note server is given the whole word.
using SaveFlags = std::uint16_t;

inline constexpr SaveFlags kSaveNotes = 0x01;
/// The fields of "PrimoOplys" as well as those of "GrundOplys"; in a year change, closing balances become opening ones.
inline constexpr SaveFlags kSaveOpeningBalances = 0x20;
/// Says only that the year change chose the fields of "GrundOplys", which are what is saved without the next flag.
inline constexpr SaveFlags kSaveBaseData = 0x80;
inline constexpr SaveFlags kSaveAllValues = 0x100;
inline constexpr SaveFlags kSaveEverything = kSaveAllValues | kSaveNotes;

}  // namespace tavolin
