#pragma once

#include <string_view>

namespace tavolin::metafile {

/// What the bytes of a text stand for. The faces of signs keep signs where other faces have letters.
enum class Repertoire { Letters, Symbol, Wingdings, Wingdings2, Wingdings3, Webdings };

Repertoire RepertoireOf(std::string_view faceName);

/// The character that a byte stands for: in Windows-1252 for letters, and for a face of signs its sign as Unicode has
/// taken it in, or 0 for a code that the face leaves empty or whose sign Unicode lacks, which prints nothing.
char32_t SignOf(char byte, Repertoire repertoire);

}  // namespace tavolin::metafile
