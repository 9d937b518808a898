#pragma once

#include <string_view>

#include <QString>

namespace tavolin::metafile {

/// What the bytes of a text stand for. Symbol, Wingdings and Webdings keep signs where other faces have letters.
enum class Repertoire { Letters, Symbol, Wingdings, Webdings };

Repertoire RepertoireOf(std::string_view faceName);

/// One character for each byte. Of Wingdings and Webdings only the boxes, bullets, ticks and arrows of forms are
/// known; their other bytes, and those of Symbol that Unicode lacks, stay the letters that they are elsewhere.
QString DecodeText(std::string_view bytes, Repertoire repertoire);

}  // namespace tavolin::metafile
