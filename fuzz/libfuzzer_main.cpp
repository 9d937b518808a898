#include <cstdint>
#include <cstdlib>

#include "fuzz_target.h"

namespace {

tavolin::FuzzTarget& Target() {
    const char* name = std::getenv("TAVOLIN_FUZZ_TARGET");
    static const std::unique_ptr<tavolin::FuzzTarget> target = tavolin::MakeFuzzTarget(name ? name : "");
    return *target;
}

}  // namespace

/// libFuzzer sees only the coverage of what is loaded before it starts, and the seeds load the note server.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Target().Read(Target().Seeds().front());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tavolin::Accepts([&] { Target().Read({reinterpret_cast<const char*>(data), size}); });
    return 0;
}

/// Fontconfig points into its own blocks by offsets, which the leak check cannot follow.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}
