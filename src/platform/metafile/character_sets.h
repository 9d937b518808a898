#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <QString>

#include "platform/metafile/symbol_faces.h"

namespace tavolin::metafile {

/// The character set of a font that writes the program's own texts.
constexpr std::uint8_t kWesternCharacters = 0;

/// A text's characters, with the bytes that each of them was written in.
struct DecodedText {
    QString Text;
    /// Where the bytes of each character begin, and after them the number of bytes.
    std::vector<std::size_t> Starts;
};

/// Reads the bytes of a text in the Windows character set of its font. The faces of signs keep their own signs,
/// and a set that is not known is taken for Windows-1252.
DecodedText DecodeText(std::string_view bytes, Repertoire repertoire, std::uint8_t characterSet);

}  // namespace tavolin::metafile
