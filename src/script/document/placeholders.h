#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "script/objects/object_array.h"
#include "script/objects/text_list.h"

namespace tavolin {

/// Expands every placeholder "@@<code>[@@Value,n]" or "@@<code>[@@Value,n,m]" of a formula into field n of the first
/// text of the list <code> whose field m, by default 1, matches `activeValue`. Where that is null, it takes the text
/// that the list found last. Nothing when a placeholder is malformed, names no list or expands without end.
std::optional<std::string> ExpandPlaceholders(std::string_view formula, const EObjectArray<ETextList>& lists,
                                              const std::string* activeValue);

}  // namespace tavolin
