#pragma once

#include <string_view>

#include <QString>

namespace tavolin::metafile {

/// What the bytes of a text stand for. Symbol and Wingdings keep signs where other faces have letters.
enum class Repertoire { Letters, Symbol, Wingdings };

Repertoire RepertoireOf(std::string_view faceName);

/// One character for each byte. Of Wingdings only the boxes, bullets, ticks and arrows of forms are known.
QString DecodeText(std::string_view bytes, Repertoire repertoire);

}  // namespace tavolin::metafile
