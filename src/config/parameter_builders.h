#pragma once

#include <string_view>

// These make and extend a parameter file with default values, and so are the reference for its keys.
// Each `Add` gives false, and changes nothing, when what it extends is missing.

namespace tavolin {

class TTavoParamFile;

/// Replaces the tree with one that has the year 2002, the metafile set LOGO and the address set Dansk.
void CreateNew(TTavoParamFile& file);

/// A year, metafile set or address set that is there already is left as it is.
bool AddYear(TTavoParamFile& file, int year);
bool AddMetafile(TTavoParamFile& file, std::string_view name);
bool AddAddress(TTavoParamFile& file, std::string_view language);

/// A printout, part or office that is there already gets the defaults back.
bool AddReport(TTavoParamFile& file, int year, std::string_view name);
/// A new part must be the one after the highest.
bool AddMetafilePart(TTavoParamFile& file, std::string_view name, int part);
/// A new office may also fill a gap below the highest.
bool AddOffice(TTavoParamFile& file, std::string_view language, int office);

}  // namespace tavolin
