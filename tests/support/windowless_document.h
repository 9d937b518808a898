#pragma once

#include "script/document/document_api.h"

namespace tavolin {

/// A script document whose owner does nothing.
class WindowlessDocument : public EDocumentAPI {
public:
    using EDocumentAPI::EDocumentAPI;

private:
    bool DocInit() override { return true; }
    void OpenForm(EventActionKind, Symbol, const EProcedure*) override {}
    ButtonSignal ExecDialog(const EDialogBox&) override { return ButtonSignal::Cancel; }
    void ClearMenu() override {}
    void AddMenu(const EMenu&) override {}
    void EnableMenuItem(Symbol, bool) override {}
    std::string GetScriptFileValue(std::string_view, std::string_view, std::string_view) override { return {}; }
};

}  // namespace tavolin
