#pragma once

#include <string>
#include <vector>

namespace tavolin {

/// A compound file of 512-byte sectors with a stream of each name: the allocation table in sector 0, and the directory
/// in sectors 2 and 1, in that order, with the root and three streams in the first.
std::string CompoundFile(const std::vector<std::u16string>& streams);

}  // namespace tavolin
