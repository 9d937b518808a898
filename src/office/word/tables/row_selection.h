#pragma once

namespace tavolin {

class WordDocument;
struct FillContext;
struct TTableInfo;

/// Decides from the blocks, the "#S" codes and the notes which rows are dropped, and bookmarks the outermost blocks.
/// Raises when the blocks do not balance.
void SelectRows(TTableInfo& table, WordDocument& document, const FillContext& context);

/// Deletes the dropped rows, and keeps what is left of each kept block on one page.
void DeleteRows(TTableInfo& table, const FillContext& context);

}  // namespace tavolin
