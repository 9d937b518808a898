#pragma once

#include <string>
#include <string_view>

// A mutation of a zip file hardly ever gets past its checksums. So the targets for Office files also take an unpacked
// form, in which each entry follows a line "=== name".

namespace tavolin {

std::string Unpacked(std::string archive);

/// The archive for an unpacked form. Any other input stands for itself.
std::string Packed(std::string_view input);

}  // namespace tavolin
