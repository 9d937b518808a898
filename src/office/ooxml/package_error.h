#pragma once

#include <stdexcept>

namespace tavolin {

/// An Office file is damaged, too large or of another kind. `what()` is a Danish text in Windows-1252 that names
/// the entry at fault but not the file.
class PackageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tavolin
