#include "config/variables/key_names.h"

#include <algorithm>

#include "core/key_names.h"

namespace tavolin {
namespace {

template <typename Part>
Part IndexIn(std::span<const std::string_view> names, std::string_view name) {
    // The last entry is StopKlods, which is also the answer when the search runs out.
    return static_cast<Part>(std::find(names.begin(), names.end() - 1, name) - names.begin());
}

}  // namespace

KeyArt ArtIndex(std::string_view name) {
    return IndexIn<KeyArt>(ArtNames(), name);
}

KeyEj EjIndex(std::string_view name) {
    return IndexIn<KeyEj>(EjNames(), name);
}

KeyPt PtIndex(std::string_view name) {
    return IndexIn<KeyPt>(PtNames(), name);
}

KeyBlt BltIndex(std::string_view name) {
    return IndexIn<KeyBlt>(BltNames(), name);
}

KeyVt VtIndex(std::string_view name) {
    return IndexIn<KeyVt>(VtNames(), name);
}

KeyLmp LmpIndex(std::string_view name) {
    return IndexIn<KeyLmp>(LmpNames(), name);
}

KeyBt BtIndex(std::string_view name) {
    return IndexIn<KeyBt>(BtNames(), name);
}

}  // namespace tavolin
