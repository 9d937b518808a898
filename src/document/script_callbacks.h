#pragma once

#include "script/document/document_api.h"

namespace tavolin {

class TTavoDoc;
struct LoadedYear;

/// The script of one document, with the document's answers to what a script may ask for.
class TTavoDocAPI final : public EDocumentAPI {
public:
    /// Reads from the year's script reader.
    TTavoDocAPI(TTavoDoc& document, LoadedYear& year);

private:
    bool DocInit() override;
    void ValuesSettled() override;
    void OpenForm(EventActionKind kind, Symbol target, const EProcedure* procedure) override;
    ButtonSignal ExecDialog(const EDialogBox& box) override;
    void ClearMenu() override;
    void AddMenu(const EMenu& menu) override;
    void EnableMenuItem(Symbol item, bool enabled) override;
    std::string GetScriptFileValue(std::string_view a, std::string_view b, std::string_view c) override;

    TTavoDoc& fDocument;
    /// Its own, which after a year change is no longer the document's.
    LoadedYear& fYear;
};

}  // namespace tavolin
