#pragma once

#include <string_view>

#include "config/variables/var_key.h"

namespace tavolin {

// The key parts by the names that templates and J codes use. Case counts, and an unknown name gives
// the part's StopKlods.

KeyArt ArtIndex(std::string_view name);
KeyEj EjIndex(std::string_view name);
KeyPt PtIndex(std::string_view name);
KeyBlt BltIndex(std::string_view name);
KeyVt VtIndex(std::string_view name);
KeyLmp LmpIndex(std::string_view name);
KeyBt BtIndex(std::string_view name);

}  // namespace tavolin
