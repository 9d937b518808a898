#pragma once

#include <string>
#include <vector>

#include "core/symbol_code.h"

namespace tavolin {

class EMenuItem;

enum class PrintItemKind { Window, Form, NameList };

/// One thing that can be printed: a print entry of the script's menus, or an open form window.
struct TPrintData {
    PrintItemKind Kind = PrintItemKind::Window;
    /// The caption of the menu item or of the window.
    std::string Name;
    /// The print form or the name list; 0 for a window.
    Symbol Id = 0;
    /// Null for a window.
    const EMenuItem* MenuItem = nullptr;

    bool Enabled = true;
    /// These three hold for a name list when they hold for all of its members.
    bool NotesAllowed = true;
    bool BrevUdskrift = false;
    bool LandeUdskrift = false;

    bool Selected = false;
    bool WithNotes = false;

    bool IsWindow() const { return Kind == PrintItemKind::Window; }
    /// Runs the procedure of the menu item, if it has one, whether or not the item is enabled.
    void RunProcedure() const;
};

/// The items of one print request in the order in which they are offered and printed: the entries in menu order, then
/// the windows from the back to the front.
using TPrintListData = std::vector<TPrintData>;

}  // namespace tavolin
