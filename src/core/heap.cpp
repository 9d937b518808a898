#include "core/heap.h"

#include <malloc.h>

namespace tavolin {

void KeepFreedMemory() {
    constexpr int kMebibyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 128 * kMebibyte);
    mallopt(M_MMAP_THRESHOLD, 32 * kMebibyte);
}

}  // namespace tavolin
