#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "config/offices/addresses.h"
#include "core/print_choices.h"

namespace tavolin {

class CheckedReading;
class Settings;

/// These numbers are stored in the settings.
enum class PrintRoute : std::int32_t { WithoutWord = 0, WordPrintAndClose = 1, WordKeepOpen = 2 };

/// The texts of a letter-head.
struct OfficeAddress : Office {
    std::string Brand;
};

/// The print settings of one document. A copy refers to the same address collection.
class TPrintOptions {
public:
    NoteAudience NoteTarget = NoteAudience::NoNotes;
    PrintRoute PrintType = PrintRoute::WithoutWord;
    PrintLanguage TextID = PrintLanguage::Danish;
    /// The chosen office, counted from 1; 0 is none.
    std::int32_t OfficeID = 0;
    /// The address set that the office is taken from, counted from 0.
    std::int32_t OfficeLanguageID = 0;
    bool Collate = true;
    /// Whether the program's own printouts are scaled, up or down, to the usable width of the paper.
    bool ScaleToFit = true;
    /// In millimetres.
    double RightMargin = 20;
    double LeftMargin = 20;
    double TopMargin = 20;
    double BottomMargin = 20;

    /// The collection must outlive these options and their copies.
    void SetAddressCollection(const TAddressCollection& addresses) { fAddresses = &addresses; }
    /// Empty until one is set.
    const TAddressCollection& GetAddressCollection() const;
    /// The set of the printout's language, else the first; null when there is none.
    const TAddresses* GetAddressSet() const;
    /// The chosen office in the chosen address language, which need not be the printout's.
    std::optional<OfficeAddress> GetOfficeAddress() const;

    /// A value that is not stored leaves its field as it is; one of another type, out of range, or
    /// a margin that leaves no room beside its opposite one, gives the field's default.
    void LoadFromRegistry(CheckedReading& settings);
    void SaveToRegistry(Settings& settings) const;
    /// Takes over everything but the address collection.
    void CopySettings(const TPrintOptions& source);

private:
    const TAddressCollection* fAddresses = nullptr;
};

}  // namespace tavolin
