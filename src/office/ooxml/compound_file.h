#pragma once

#include <string>
#include <string_view>
#include <vector>

// The compound files of older Office programs, which Excel and Word also use to hold a package that a password
// protects. Only their directory is read.

namespace tavolin {

inline constexpr std::string_view kCompoundFileSignature = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";

/// The names of the streams in the file's directory, as far as it can be read.
std::vector<std::u16string> CompoundFileStreams(std::string_view bytes);

/// Whether the bytes are a compound file that holds an encrypted package, as a protected .xlsx or .docx is.
bool IsEncryptedPackage(std::string_view bytes);

}  // namespace tavolin
