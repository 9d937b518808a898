#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <QString>

#include "platform/metafile/symbol_faces.h"

namespace tavolin::metafile {

/// The character set of a font that writes the program's own texts.
constexpr std::uint8_t kWesternCharacters = 0;

/// A text's characters, with the bytes that each of them was written in. A character may take two places of `Text`.
struct DecodedText {
    QString Text;
    /// Where each character begins in `Text`, and after them its length.
    std::vector<qsizetype> Places;
    /// Where the bytes of each character begin, and after them the number of bytes. A byte that prints nothing belongs
    /// to the character before it, or to the first.
    std::vector<std::size_t> Starts;

    std::size_t Count() const { return Places.size() - 1; }
    QStringView Character(std::size_t i) const {
        return QStringView(Text).sliced(Places[i], Places[i + 1] - Places[i]);
    }
};

/// Reads the bytes of a text in the Windows character set of its font. The faces of signs keep their own signs,
/// and a set that is not known is taken for Windows-1252. A control character shows as a blank.
DecodedText DecodeText(std::string_view bytes, Repertoire repertoire, std::uint8_t characterSet);

}  // namespace tavolin::metafile
