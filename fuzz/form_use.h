#pragma once

#include <memory>

// What the program does with a form, without windows or paper.

namespace tavolin {

class EForm;
class TTavoDoc;

/// Lays a screen form out, paints it, and splits it into the cells of a spreadsheet. Null is passed over.
void ShowForm(TTavoDoc& document, std::unique_ptr<EForm> definition);

/// Prints a print form with its notes. Null is passed over.
void PrintWithNotes(TTavoDoc& document, std::unique_ptr<EForm> definition);

}  // namespace tavolin
