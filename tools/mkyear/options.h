#pragma once

#include "mkyear/source_reader.h"

namespace tavolin::mkyear {

constexpr std::size_t kMaxCaption = 80;

Tokens ReadCaption(SourceReader& in, std::size_t maxLength = kMaxCaption);
/// Reads one or two colour numbers.
Tokens ReadColors(SourceReader& in);

/// Each appends its option to `out` and answers true when the source goes on with one.
bool AcceptCaption(SourceReader& in, Tokens& out, std::size_t maxLength = kMaxCaption);
bool AcceptEvent(SourceReader& in, Tokens& out);
bool AcceptSelect(SourceReader& in, Tokens& out);
bool AcceptHotkey(SourceReader& in, Tokens& out);
/// The menu line of a form or a name list.
bool AcceptMenuLine(SourceReader& in, Tokens& out);
/// Colours, a frame or margins. The left margin is also given back, as it takes room from every line.
bool AcceptLook(SourceReader& in, Tokens& out, std::size_t& leftMargin);

}  // namespace tavolin::mkyear
