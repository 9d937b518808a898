#pragma once

#include <filesystem>
#include <memory>

#include "core/symbol_code.h"

namespace tavolin {

class DocumentView;
class EProcedure;
class Settings;
class TTavoDoc;
class TTavoParamFile;

/// What a document needs of the application. It outlives its documents.
class DocumentHost {
public:
    virtual ~DocumentHost() = default;

    /// The installation, which also knows the program folder.
    virtual const TTavoParamFile& Parameters() const = 0;
    virtual Settings& UserSettings() = 0;
    /// Where the user's own base calculations are kept.
    virtual std::filesystem::path UserFolder() const = 0;
    /// Where the file dialogs begin.
    virtual std::filesystem::path StartFolder() const = 0;

    /// The windows of a document, made anew for each tax year. Each period document gets a view too, which is
    /// hardly ever shown. The document's script exists by now, but has not been read.
    virtual std::unique_ptr<DocumentView> CreateView(TTavoDoc& document) = 0;

    /// A path that names no file, the empty one too, is ignored.
    virtual void AddRecentFile(const std::filesystem::path& file) = 0;
    virtual void RemoveRecentFile(const std::filesystem::path& file) = 0;

    /// A script's request to print one item of the print list: a print form or a name list.
    /// `procedure`, which may be null, tells apart the menu items that print the same form.
    virtual void PrintItem(TTavoDoc& document, Symbol item, const EProcedure* procedure) = 0;

    /// Closes the open document as the user would, if `CanClose` agrees. Tells whether it did.
    virtual bool CloseDocument() = 0;
};

}  // namespace tavolin
