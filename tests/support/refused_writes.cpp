#include "support/refused_writes.h"

#include <cerrno>
#include <dlfcn.h>
#include <unistd.h>
#include <utility>

namespace tavolin {
namespace {

int gRefusal = 0;

}  // namespace

RefusedWrites::RefusedWrites(int systemError) : fPrevious(std::exchange(gRefusal, systemError)) {}

RefusedWrites::~RefusedWrites() {
    gRefusal = fPrevious;
}

}  // namespace tavolin

// This takes the place of the C library's in the test program and in what it links.

extern "C" __attribute__((visibility("default"))) ssize_t write(int descriptor, const void* bytes, size_t count) {
    static const auto real = reinterpret_cast<ssize_t (*)(int, const void*, size_t)>(::dlsym(RTLD_NEXT, "write"));
    if (tavolin::gRefusal == 0) return real(descriptor, bytes, count);
    errno = tavolin::gRefusal;
    return -1;
}
