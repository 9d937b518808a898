#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "config/variables/var_list.h"
#include "config/version_check.h"
#include "config/year/tax_year.h"
#include "core/files/read_file.h"
#include "document/document_options.h"
#include "document/document_view.h"
#include "document/script_callbacks.h"

namespace tavolin {

/// All of a document that belongs to one tax year, so that a year change can build the next beside it.
/// Each member may refer to those above it.
struct LoadedYear {
    int Year = -1;
    DateRange Period;
    /// Shared with the period documents.
    std::shared_ptr<TTavoXMLScriptFile> Description;
    DocumentOptions Options;
    std::optional<TTavoVersionInfo> Versions;
    std::optional<TTavoMemoryFile> ScriptFile;
    std::optional<EReadFile> ScriptReader;
    std::unique_ptr<TTavoDocAPI> Script;
    std::unique_ptr<TVarList> VarList;
    std::unique_ptr<DocumentView> View;

    /// From the end of a successful start until the year is closed.
    bool Initialised = false;
    bool ViewClosed = false;

    void Close() {
        Initialised = false;
        if (View && !std::exchange(ViewClosed, true)) View->Close();
    }
};

}  // namespace tavolin
