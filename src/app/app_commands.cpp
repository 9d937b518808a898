#include "app/app_commands.h"

#include "app/dialogs/about_dialog.h"
#include "app/dialogs/recent_files_dialog.h"
#include "app/workspace.h"
#include "core/encoding.h"
#include "document/document.h"
#include "platform/file_dialogs.h"

namespace tavolin {

void AppCommands::PrintItem(TTavoDoc&, Symbol, const EProcedure*) {}

void AppCommands::PrintSelectedForms(TTavoDoc&) {}

void AppCommands::PrintScreenForm(TTavoForm&, int) {}

void AppCommands::PrintAllNotes(TTavoDoc&) {}

void AppCommands::EditPrintOptions(TTavoDoc&) {}

void AppCommands::SetUpPrinter() {}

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

void AppCommands::ExportFormToExcel(TTavoForm&) {}

void AppCommands::ExportBaseDataToExcel(TTavoDoc&) {}

void AppCommands::ImportBaseDataFromExcel(TTavoDoc&) {}

}  // namespace tavolin
