#pragma once

#include <cstddef>

// What the entries of a document's menu do. All that read or write values first commit the field that is being typed
// in, and stop if it refuses.

namespace tavolin {

class EMenu;
class ScreenWindow;
class WindowSet;

enum class MenuCommand {
    PrintList,
    PrintOptions,
    ScreenFonts,
    PrintFonts,
    StartFolder,
    RecentFiles,
    PrinterSetup,
    CascadeForms,
    SaveAsBase,
    ImportText,
    ExportForm,
    ExportBaseData,
    ImportBaseData,
    NoteOverview,
    PrintAllNotes,
    EditNotes,
    InsertNote,
    Save,
    SaveAs,
    Close,
    About,
};

void RunCommand(WindowSet& windows, MenuCommand command);

/// `position` counts from 1.
void RunScriptCommand(WindowSet& windows, const EMenu& menu, std::size_t position);

void PrintWindow(ScreenWindow& window);

}  // namespace tavolin
