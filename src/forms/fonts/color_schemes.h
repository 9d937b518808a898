#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavolin {

// The named schemes of Colorschemes.xml. Screen and print sets have schemes of their own; the set tells which.

class TFonts;
class TParamFile;

/// The scheme of a new user, and of "Nulstil".
inline constexpr std::string_view kDefaultScheme = "Default";

enum class SchemeKind {
    Missing,
    User,
    /// It may be neither overwritten nor deleted.
    Standard,
};

/// In file order.
std::vector<std::string> SchemeNames(const TFonts& fonts, const TParamFile& file);
SchemeKind FindScheme(const TFonts& fonts, const TParamFile& file, std::string_view name);

/// The name under which a typed name is stored and listed: blanks become "_".
std::string StoredSchemeName(std::string_view name);
/// False for "NONE" and for a name that could not be read back from the file.
bool IsUsableSchemeName(std::string_view name);

/// Replaces the set by a scheme, without linking it to that. False when there is no such scheme: the set then has
/// its defaults, unless the name is "NONE".
bool LoadFromXML(TFonts& fonts, const TParamFile& file, std::string_view name);
/// False, and nothing is written, for a standard scheme and for a name that is not usable.
bool SaveToXML(const TFonts& fonts, TParamFile& file, std::string_view name);
/// False unless it was a user's scheme.
bool DeleteScheme(const TFonts& fonts, TParamFile& file, std::string_view name);

}  // namespace tavolin
