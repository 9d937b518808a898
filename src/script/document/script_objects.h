#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "script/document/fixed_settings.h"
#include "script/objects/dialog_box.h"
#include "script/objects/menu.h"
#include "script/objects/name_list.h"
#include "script/objects/text_list.h"
#include "script/procedures/procedure.h"

namespace tavolin {

struct CompiledVariables;

/// What the sections of a script's variable definitions compile to, which the documents of one year share.
struct ScriptDefinitions {
    std::shared_ptr<const CompiledVariables> Variables;
    /// Where the entries of the first section of variable definitions start; 0 without one.
    std::int64_t ResetPos = 0;
    /// Where the first section after those of the definitions starts.
    std::int64_t ObjectsPos = 0;
};

/// Everything but the variables that reading a compiled script yields.
struct ScriptObjects {
    /// From the header; also the code of the start box.
    Symbol ScriptCode = 0;
    FixedSettings Settings;

    std::unique_ptr<EInitProc> InitProc;
    std::unique_ptr<EExitProc> ExitProc;
    EObjectArray<EProcedure> Procedures;
    EObjectArray<ETextList> TextLists;
    ENameListArray MenuLists;
    ENameListArray NameLists;
    EObjectArray<EMenuItem> MenuItems;
    EObjectArray<EMenu> Menus;
    EObjectArray<EButton> Buttons;
    EObjectArray<EDialogBox> DialogBoxes;

    /// Forms are built when they are needed, from these positions in the script.
    std::unordered_map<Symbol, std::int64_t> FormDirectory;
    /// Where the entries of the first section of variable definitions start; 0 without one.
    std::int64_t ResetPos = 0;
};

}  // namespace tavolin
