#pragma once

#include <string>
#include <vector>

#include "core/params/param_file.h"
#include "forms/form.h"
#include "support/test_host.h"
#include "windows/commands.h"
#include "windows/document_windows.h"

namespace tavolin {

/// A host whose documents have real windows. It only notes the application's commands.
class WindowedHost : public TestHost, private Commands {
public:
    template <typename Year>
    explicit WindowedHost(const Year& year) : TestHost(year) {
        MakeView = [this](TTavoDoc& document) { return CreateDocumentWindows(document, *this, Schemes); };
    }

    TParamFile Schemes;
    /// The names of the commands, with the title of the form where there is one.
    std::vector<std::string> Asked;

private:
    void PrintSelectedForms(TTavoDoc&) override { Asked.push_back("PrintSelectedForms"); }
    void PrintScreenForm(TTavoForm& form) override { Asked.push_back("Print " + form.GetTitle()); }
    void PrintAllNotes(TTavoDoc&) override { Asked.push_back("PrintAllNotes"); }
    void EditPrintOptions(TTavoDoc&) override { Asked.push_back("EditPrintOptions"); }
    void SetUpPrinter() override { Asked.push_back("SetUpPrinter"); }
    void ExportFormToExcel(TTavoForm& form) override { Asked.push_back("Export " + form.GetTitle()); }
    void ExportBaseDataToExcel(TTavoDoc&) override { Asked.push_back("ExportBaseDataToExcel"); }
    void ImportBaseDataFromExcel(TTavoDoc&) override { Asked.push_back("ImportBaseDataFromExcel"); }
    void ShowAboutBox(TTavoDoc&) override { Asked.push_back("ShowAboutBox"); }
    void SelectStartFolder() override { Asked.push_back("SelectStartFolder"); }
    void SetupRecentFiles() override { Asked.push_back("SetupRecentFiles"); }
};

}  // namespace tavolin
