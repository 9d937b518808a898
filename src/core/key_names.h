#pragma once

#include <span>
#include <string_view>

// The names of the values of a variable key's parts. A value is its name's position, which variable tables store,
// so the order must never change. Every table ends with "StopKlods".

namespace tavolin {

std::span<const std::string_view> ArtNames();
std::span<const std::string_view> EjNames();
std::span<const std::string_view> PtNames();
std::span<const std::string_view> BltNames();
std::span<const std::string_view> VtNames();
std::span<const std::string_view> LmpNames();
std::span<const std::string_view> BtNames();

}  // namespace tavolin
