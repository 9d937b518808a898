#pragma once

namespace tavolin {

class TPrintOptions;
struct PageGeometry;

/// The dialog "Udskriftsindstillinger". The options change only on OK; the page limits the margins.
void EditPrintOptions(TPrintOptions& options, const PageGeometry& page);

}  // namespace tavolin
