#pragma once

#include "core/symbol_code.h"
#include "office/excel/excel_application.h"
#include "office/excel/excel_select_dialog.h"
#include "platform/printing/qt_printer.h"
#include "platform/qt_desktop.h"
#include "print/print_commands.h"
#include "windows/commands.h"

namespace tavolin {

class EProcedure;
class Workspace;

/// Carries the commands of a document's menu and script to printing, to Office and to the workspace.
class AppCommands final : public Commands {
public:
    explicit AppCommands(Workspace& workspace);

    /// As `DocumentHost::PrintItem`.
    void PrintItem(TTavoDoc& document, Symbol item, const EProcedure* procedure);
    void PrintSelectedForms(TTavoDoc& document) override;
    void PrintScreenForm(TTavoForm& form) override;
    void PrintAllNotes(TTavoDoc& document) override;
    void EditPrintOptions(TTavoDoc& document) override;
    void SetUpPrinter() override;

    void ExportFormToExcel(TTavoForm& form) override;
    void ExportBaseDataToExcel(TTavoDoc& document) override;
    void ImportBaseDataFromExcel(TTavoDoc& document) override;

    void ShowAboutBox(TTavoDoc& document) override;
    void SelectStartFolder() override;
    void SetupRecentFiles() override;

private:
    Workspace& fWorkspace;
    QtDesktop fDesktop;
    QtPrinter fPrinter;
    PrintCommands fPrinting;
    TExcelApplication fExcelApp{fDesktop, AskWorkbookName};
};

}  // namespace tavolin
