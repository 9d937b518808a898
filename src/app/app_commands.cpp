#include "app/app_commands.h"

#include "app/dialogs/about_dialog.h"
#include "app/dialogs/recent_files_dialog.h"
#include "app/workspace.h"
#include "core/encoding.h"
#include "document/document.h"
#include "office/excel/form_export.h"
#include "office/word/word_printout_impl.h"
#include "platform/file_dialogs.h"

namespace tavolin {

AppCommands::AppCommands(Workspace& workspace) : fWorkspace(workspace), fPrinting(fPrinter, WordPrintouts(fDesktop)) {}

void AppCommands::PrintItem(TTavoDoc& document, Symbol item, const EProcedure* procedure) {
    fPrinting.PrintItem(document, item, procedure);
}

void AppCommands::PrintSelectedForms(TTavoDoc& document) {
    fPrinting.PrintSelectedForms(document);
}

void AppCommands::PrintScreenForm(TTavoForm& form) {
    fPrinting.PrintScreenForm(form);
}

void AppCommands::PrintAllNotes(TTavoDoc& document) {
    fPrinting.PrintAllNotes(document);
}

void AppCommands::EditPrintOptions(TTavoDoc& document) {
    fPrinting.EditPrintOptions(document);
}

void AppCommands::SetUpPrinter() {
    fPrinter.SetUp();
}

void AppCommands::ShowAboutBox(TTavoDoc& document) {
    tavolin::ShowAboutBox(nullptr, fWorkspace.Parameters(), document.Versions());
}

void AppCommands::SelectStartFolder() {
    const auto folder = BrowseForFolder(nullptr, "Vælg et opstartsbibliotek"_dk, fWorkspace.StartFolder());
    if (folder) fWorkspace.SetStartFolder(*folder);
}

void AppCommands::SetupRecentFiles() {
    TTavoHistoryList& list = fWorkspace.HistoryList();
    if (const auto options = AskRecentFilesOptions(nullptr, list.Options())) list.SetOptions(*options);
}

void AppCommands::ExportFormToExcel(TTavoForm& form) {
    tavolin::ExportFormToExcel(fExcelApp, form);
}

void AppCommands::ExportBaseDataToExcel(TTavoDoc& document) {
    const auto place = SelectBaseDataSheet(fExcelApp, ExcelSelectMode::Export, fWorkspace.StartFolder());
    if (place) tavolin::ExportBaseDataToExcel(fExcelApp, document, *place);
}

void AppCommands::ImportBaseDataFromExcel(TTavoDoc& document) {
    const auto place = SelectBaseDataSheet(fExcelApp, ExcelSelectMode::Import, fWorkspace.StartFolder());
    if (place) tavolin::ImportBaseDataFromExcel(fExcelApp, document, *place);
}

}  // namespace tavolin
