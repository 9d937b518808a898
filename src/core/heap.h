#pragma once

namespace tavolin {

/// Has the allocator keep freed memory for reuse. Otherwise each Word document and each loaded year gives its pages
/// back to the system, and faulting them in again can take longer than the work itself. Called once, at the start.
void KeepFreedMemory();

}  // namespace tavolin
