#include "core/version_info.h"

#include "core/encoding.h"
#include "core/version_strings.h"

namespace tavolin {

VersionInfo ReadVersionInfo() {
    return {.ProductName = TAVOLIN_NAME,
            .ProductVersion = TAVOLIN_PRODUCT_VERSION,
            .FileDescription = FromUtf8(TAVOLIN_DESCRIPTION),
            .FileVersion = TAVOLIN_FILE_VERSION};
}

}  // namespace tavolin
