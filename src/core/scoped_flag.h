#pragma once

#include <utility>

namespace tavolin {

/// Sets a flag while it lives, and then gives it its former value back.
class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : fFlag(flag), fFormer(std::exchange(flag, true)) {}
    ~ScopedFlag() { fFlag = fFormer; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& fFlag;
    bool fFormer;
};

}  // namespace tavolin
