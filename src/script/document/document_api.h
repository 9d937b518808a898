#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "script/document/document.h"
#include "script/objects/form.h"

namespace tavolin {

class EWriteFile;

/// A script document as its owner sees it. The owner derives from it and implements `DocInit`,
/// `GetScriptFileValue` and the call-backs of `EDocument`. Failures are raised as `ETavoExcpt`.
class EDocumentAPI : public EDocument {
public:
    using EDocument::EDocument;

    /// Reads the script, calls `DocInit` and runs the script's init procedure. Call it once, before anything else.
    /// After false or an exception the document is of no use.
    [[nodiscard]] bool Open();
    /// Shows the box that the script's header names; one of its buttons opens the first form.
    bool ShowStartBox() { return ShowDialogBox(Objects().ScriptCode); }

    /// Gives the variables of the script's first section of definitions their first values again.
    void Reset();
    /// Reads a block of saved values; after a failure those read so far stay.
    /// Gives the reader's position after the four bytes of the end marker, plus 6, by which documents count.
    std::int64_t LoadValues(EReadFile& reader);
    /// Writes a block of all saved values, and flushes the writer.
    void SaveValues(EWriteFile& writer);
    /// The same for the fields of one or two forms. Nothing is written when `form` is null.
    void SaveFormValues(EWriteFile& writer, const EForm* form, const EForm* secondForm);

    /// Builds a screen form; `parent` is null unless it is a sub-form. Null when its definition is unusable.
    /// A code that is no form raises `Error::FormNotDefined`.
    std::unique_ptr<EForm> NewForm(Symbol code, const EForm* parent = nullptr);
    std::unique_ptr<EPrintForm> NewPrintForm(Symbol code);

    /// Executes the item at `position`, which counts from 1. One outside the menu does nothing.
    void ExecuteMenuItem(const EMenu& menu, std::size_t position);
    /// The forms of a name list, or of the list that it stands for at present. Null when there is no such list.
    const std::vector<Symbol>* GetNameListItems(Symbol code) const;

protected:
    /// The owner's own initialisation, once the script has been read. False makes `Open` fail.
    virtual bool DocInit() = 0;

private:
    bool BuildForm(EForm& form, Symbol code, std::string_view where);
    void ResetDefinition();
};

}  // namespace tavolin
