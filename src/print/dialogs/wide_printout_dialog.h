#pragma once

#include "forms/printing/printer_metrics.h"

namespace tavolin {

/// The dialog "Bred udskrift". What is chosen in it counts, however it is closed.
WideChoice AskAboutWidePrintout(bool tooWideForLandscape);

}  // namespace tavolin
