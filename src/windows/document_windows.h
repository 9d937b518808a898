#pragma once

#include <memory>
#include <vector>

#include "document/document_view.h"

class QWidget;

namespace tavolin {

class Commands;
class EMenuItem;
class TFonts;
class TParamFile;
class TTavoDoc;
class TTavoForm;

/// The windows of a document, as the layers above see them.
///
/// They are top-level widgets named after their forms, and a field is a `QLineEdit` named after its variable.
/// Closing the main form calls `DocumentHost::CloseDocument` from within that window's handler: the host may call
/// `FreeDoc` at once, but must destroy the document only after the handler has returned.
class DocumentWindows : public DocumentView {
public:
    /// The view of a document whose host makes its views with `CreateDocumentWindows`.
    static DocumentWindows& Of(const TTavoDoc& document);

    /// A period document has those of its main document.
    virtual const TFonts& ScreenFonts() const = 0;
    virtual const TFonts& PrintFonts() const = 0;

    /// Null until a form has been opened.
    virtual QWidget* MainWindow() const = 0;
    /// The screen forms, the one last worked in first.
    virtual std::vector<TTavoForm*> OpenForms() const = 0;
    /// The commands of the script that the menus hold now, in the order of the menus.
    virtual std::vector<const EMenuItem*> ScriptMenuItems() const = 0;
};

/// `colorSchemes` is Colorschemes.xml, which the font dialog edits. It and `commands` must outlive the view.
std::unique_ptr<DocumentWindows> CreateDocumentWindows(TTavoDoc& document, Commands& commands,
                                                       TParamFile& colorSchemes);

}  // namespace tavolin
