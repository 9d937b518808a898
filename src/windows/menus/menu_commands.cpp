#include "windows/menus/menu_commands.h"

#include "core/encoding.h"
#include "document/document.h"
#include "document/document_host.h"
#include "document/document_notes.h"
#include "document/file/saving.h"
#include "document/text_import.h"
#include "forms/form.h"
#include "platform/file_dialogs.h"
#include "platform/qt_messages.h"
#include "script/document/document_api.h"
#include "windows/commands.h"
#include "windows/fields/entry_field.h"
#include "windows/fields/field_actions.h"
#include "windows/form/screen_window.h"
#include "windows/window_set.h"

namespace tavolin {
namespace {

bool CommitFirst(WindowSet& windows) {
    return windows.Focus().Commit() && !windows.IsClosed();
}

bool UsesValues(MenuCommand command) {
    switch (command) {
        case MenuCommand::PrintOptions:
        case MenuCommand::PrintFonts:
        case MenuCommand::StartFolder:
        case MenuCommand::RecentFiles:
        case MenuCommand::PrinterSetup:
        case MenuCommand::CascadeForms:
        case MenuCommand::Close:
        case MenuCommand::About: return false;
        default: return true;
    }
}

void ImportText(TTavoDoc& document) {
    const FileQuestion question{"Vælg en tekstfil"_dk, "Tekst filer (*.txt)|*.TXT", "txt",
                                document.Host().StartFolder(), "*.txt"};
    if (const auto file = AskFileToOpen(DialogParent(), question)) ImportTxtFile(document, *file);
}

void ExportActiveForm(WindowSet& windows) {
    const ScreenWindow* const window = windows.Focus().Window();
    if (window && window->HasMenu()) windows.Application().ExportFormToExcel(window->Form());
}

void ShowNoteOverview(WindowSet& windows) {
    TNoteHandler* const notes = windows.Document().Notes().Running();
    if (!notes) return;
    notes->NoteOversigtShowModal();
    windows.RaiseMainForm();
}

void InsertNoteInActiveField(WindowSet& windows) {
    EntryField* const field = windows.Focus().Field();
    if (field && field->Model().IsSelectable()) InsertNote(*field);
}

void CloseMainForm(WindowSet& windows) {
    if (auto* const window = dynamic_cast<ScreenWindow*>(windows.MainForm())) window->PostClose();
}

}  // namespace

void RunCommand(WindowSet& windows, MenuCommand command) {
    if (UsesValues(command) && !CommitFirst(windows)) return;
    TTavoDoc& document = windows.Document();
    Commands& application = windows.Application();
    switch (command) {
        case MenuCommand::PrintList: application.PrintSelectedForms(document); break;
        case MenuCommand::PrintOptions: application.EditPrintOptions(document); break;
        case MenuCommand::ScreenFonts: windows.EditFonts(false); break;
        case MenuCommand::PrintFonts: windows.EditFonts(true); break;
        case MenuCommand::StartFolder: application.SelectStartFolder(); break;
        case MenuCommand::RecentFiles: application.SetupRecentFiles(); break;
        case MenuCommand::PrinterSetup: application.SetUpPrinter(); break;
        case MenuCommand::CascadeForms: document.Options().CascadeForms = !document.Options().CascadeForms; break;
        case MenuCommand::SaveAsBase: SaveAsBaseCalculation(document); break;
        case MenuCommand::ImportText: ImportText(document); break;
        case MenuCommand::ExportForm: ExportActiveForm(windows); break;
        case MenuCommand::ExportBaseData: application.ExportBaseDataToExcel(document); break;
        case MenuCommand::ImportBaseData: application.ImportBaseDataFromExcel(document); break;
        case MenuCommand::NoteOverview: ShowNoteOverview(windows); break;
        case MenuCommand::PrintAllNotes:
            if (document.Notes().Running()) application.PrintAllNotes(document);
            break;
        case MenuCommand::EditNotes: document.Notes().EditNotes(); break;
        case MenuCommand::InsertNote: InsertNoteInActiveField(windows); break;
        case MenuCommand::Save: SaveDoc(document); break;
        case MenuCommand::SaveAs: SaveAs(document); break;
        case MenuCommand::Close: CloseMainForm(windows); break;
        case MenuCommand::About: application.ShowAboutBox(document); break;
    }
}

void RunScriptCommand(WindowSet& windows, const EMenu& menu, std::size_t position) {
    if (!CommitFirst(windows)) return;
    windows.Document().Script().ExecuteMenuItem(menu, position);
    if (windows.IsClosed()) return;
    // The command's procedure may have set values.
    windows.Document().UpdateAllForms();
    // That has also ended the edit in the first field of a form that the command opened.
    if (EntryField* const field = windows.Focus().Field()) field->ResumeEditing();
}

void PrintWindow(ScreenWindow& window) {
    if (!CommitFirst(window.Windows()) || !window.IsOpen()) return;
    window.Windows().Application().PrintScreenForm(window.Form());
    window.BringUp(0);
}

}  // namespace tavolin
