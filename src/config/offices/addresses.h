#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/error.h"

namespace tavolin {

class TTavoParamFile;
class TTavoParamNode;

/// An office of the adviser's firm. The addresses break their lines with `kAddressLineBreak`.
struct Office {
    std::string Name;
    std::string Address1;  ///< The street address.
    std::string Address2;  ///< The postal address.
    std::string Address3;  ///< Telephone and the like.
};

/// The letter-head data of one address language.
struct TAddresses {
    static constexpr int kMaxOffice = 256;

    std::string Language;
    /// Office n is at n - 1. A number that the source skips has an empty office.
    std::vector<Office> Offices;
    /// Only an address file has one.
    std::string Brand;
    /// Word templates, which need not exist: the letter-head template is for letters, the base for all else.
    std::filesystem::path BaseTemplate;
    std::filesystem::path LetterHeadTemplate;
    bool DefaultForeign = false;

    /// Reads the offices and the brand from an address file. Gives `FileNotFound` or `Read` on failure.
    Error LoadFromFile(const std::filesystem::path& fileName);
    /// Reads the offices from a "Kontorer" element. Gives `UnexpectedTag` for a bad office number or key.
    Error LoadFromNode(const TTavoParamNode& offices);
};

/// The address sets of the parameter file's section "Adresser", in its order.
class TAddressCollection {
public:
    /// On failure the languages before the faulty one stay.
    Error Build(const TTavoParamFile& parameters);

    const std::vector<TAddresses>& Sets() const { return fSets; }

private:
    std::vector<TAddresses> fSets;
};

}  // namespace tavolin
