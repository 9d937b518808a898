#pragma once

#include <optional>
#include <vector>

#include "print/print_data.h"

namespace tavolin {

class EProcedure;
class TTavoDoc;
enum class PrintoutKind;

/// The print entries of the document's menus and its open windows, with nothing marked.
TPrintListData GetPrintListData(const TTavoDoc& document);

/// Marks, with its notes, the last entry that prints `id` and, unless `procedure` is null, has that procedure.
/// It need not be enabled. False when there is none.
bool SelectByKey(TPrintListData& list, Symbol id, const EProcedure* procedure);

/// The print forms of an entry; nothing when its name list does not exist.
std::optional<std::vector<Symbol>> FormsOf(const TTavoDoc& document, const TPrintData& item);

/// How the tax year can print an entry. A name list that is not described itself goes to Word when all members do.
PrintoutKind KindOfPrintout(const TTavoDoc& document, const TPrintData& item);

}  // namespace tavolin
