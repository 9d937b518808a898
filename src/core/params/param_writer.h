#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavolin {

class TTavoParamNode;

/// Whether an element of this name can be written and read back.
bool IsWritableNodeName(std::string_view name);

/// The file text of the children of `root`; nothing when a name or a value could not be read back.
std::optional<std::string> ParamTreeText(const TTavoParamNode& root);

}  // namespace tavolin
