#pragma once

#include <filesystem>

// A write that fails raises `Error::Write`, and leaves the old file, the document's name and its changes as they were.
// These save what has been stored: the caller commits the field that is being typed in.

namespace tavolin {

class TTavoDoc;

/// "Gem". An unnamed document asks for a name; false when it gets none. A file that someone else has saved since this
/// document read or wrote it is replaced only after the user agrees. A period saves the document that holds it.
bool SaveDoc(TTavoDoc& document);

/// "Gem som". False when the user cancels. A period saves the document that holds it.
bool SaveAs(TTavoDoc& document);

/// The name of a year's base calculation, in the user's folder or in Data.
std::filesystem::path BaseCalculationName(int year);

/// Writes a copy of the document as the user's base calculation of its year. One with periods refuses with a warning.
bool SaveAsBaseCalculation(TTavoDoc& document);

/// Commits all fields and offers to save a changed document. False when the document must stay open.
/// After the answer "No" the document counts as unchanged.
bool CanClose(TTavoDoc& document);

/// As `CanClose`, for a caller who may yet keep the document: changes that were not saved still count.
bool OfferToSave(TTavoDoc& document);

}  // namespace tavolin
