#pragma once

#include <stdexcept>

namespace tavolin {

/// A workbook cannot be read or written as asked. `what()` is a Danish text in Windows-1252 that does not name the
/// file.
class WorkbookError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tavolin
