#pragma once

namespace tavolin {

/// A disk or file system that refuses to write: while it lives, every write of the test program fails with the
/// given system error. 0 lets them through.
class RefusedWrites {
public:
    explicit RefusedWrites(int systemError);
    ~RefusedWrites();
    RefusedWrites(const RefusedWrites&) = delete;
    RefusedWrites& operator=(const RefusedWrites&) = delete;

private:
    int fPrevious;
};

}  // namespace tavolin
