#pragma once

#include "print/print_data.h"

namespace tavolin {

class TPrintOptions;
struct PageGeometry;

/// The dialog "Vælg udskrifter". On OK it marks the chosen items and gives true. The options can be edited from it,
/// and stay so however it ends.
bool ChoosePrintouts(TPrintListData& list, TPrintOptions& options, const PageGeometry& page);

}  // namespace tavolin
