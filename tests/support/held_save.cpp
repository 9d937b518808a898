#include "support/held_save.h"

#include <cstdio>
#include <dlfcn.h>
#include <initializer_list>
#include <optional>
#include <poll.h>
#include <unistd.h>

namespace tavolin {
namespace {

std::optional<HeldSave::Step> gHeldStep;
int gHeld = -1;
int gReleased = -1;

void WaitIfHeld(HeldSave::Step step) {
    if (gHeldStep != step) return;
    gHeldStep.reset();
    char byte = 0;
    [[maybe_unused]] const ssize_t told = ::write(gHeld, &byte, 1);
    [[maybe_unused]] const ssize_t released = ::read(gReleased, &byte, 1);
}

template <typename Function>
Function Real(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

HeldSave::HeldSave() {
    if (::pipe(fHeld) != 0 || ::pipe(fReleased) != 0) std::perror("pipe");
}

HeldSave::~HeldSave() {
    for (const int descriptor : {fHeld[0], fHeld[1], fReleased[0], fReleased[1]}) {
        if (descriptor >= 0) ::close(descriptor);
    }
}

void HeldSave::HoldAt(Step step) {
    gHeldStep = step;
    gHeld = fHeld[1];
    gReleased = fReleased[0];
}

bool HeldSave::WaitUntilHeld() {
    pollfd held{.fd = fHeld[0], .events = POLLIN, .revents = 0};
    constexpr int kPatience = 10000;
    char byte = 0;
    return ::poll(&held, 1, kPatience) == 1 && ::read(fHeld[0], &byte, 1) == 1;
}

void HeldSave::Release() {
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = ::write(fReleased[1], &byte, 1);
}

}  // namespace tavolin

// These take the place of the C library's in the test program and in what it links.

extern "C" __attribute__((visibility("default"))) int fsync(int descriptor) {
    static const auto real = tavolin::Real<int (*)(int)>("fsync");
    tavolin::WaitIfHeld(tavolin::HeldSave::Step::Sync);
    return real(descriptor);
}

extern "C" __attribute__((visibility("default"))) int rename(const char* from, const char* to) {
    static const auto real = tavolin::Real<int (*)(const char*, const char*)>("rename");
    tavolin::WaitIfHeld(tavolin::HeldSave::Step::Rename);
    return real(from, to);
}
