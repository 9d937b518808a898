#include "windows/form/window_keys.h"

#include <QKeyEvent>

#include "core/messages.h"
#include "forms/form.h"
#include "windows/fields/entry_field.h"
#include "windows/form/navigation.h"
#include "windows/form/screen_window.h"
#include "windows/menus/menu_commands.h"
#include "windows/window_set.h"

namespace tavolin {
namespace {

void MoveFocus(ScreenWindow& window, Direction direction) {
    InputFocus& focus = window.Windows().Focus();
    // The value comes first: it may open or close the fields that follow.
    if (!focus.Field() || !focus.CommitAndStay()) return;
    if (EntryField* const target = FindNextField(window.Area().Sheet().Fields(), *focus.Field(), direction)) {
        window.FocusField(*target, false);
    } else if (direction == Direction::Enter) {
        window.PostClose();
    } else {
        Beep();
    }
}

bool HandleControlKey(ScreenWindow& window, const QKeyEvent& key) {
    WindowSet& windows = window.Windows();
    switch (key.key()) {
        case Qt::Key_Home: window.Area().ScrollToStart(); return true;
        case Qt::Key_End: window.Area().ScrollToEnd(); return true;
        case Qt::Key_1: windows.RaiseMainForm(); return true;
        case Qt::Key_W:
        case Qt::Key_F8:
            if (windows.Focus().Commit()) window.PostClose();
            return true;
        case Qt::Key_P: PrintWindow(window); return true;
        case Qt::Key_S:
            if (window.HasMenu()) RunCommand(windows, MenuCommand::Save);
            return true;
        default: return false;
    }
}

}  // namespace

bool HandleWindowKey(ScreenWindow& window, const QKeyEvent& key) {
    const bool shift = key.modifiers().testFlag(Qt::ShiftModifier);
    switch (key.key()) {
        case Qt::Key_Tab: MoveFocus(window, shift ? Direction::Previous : Direction::Next); return true;
        case Qt::Key_Backtab: MoveFocus(window, Direction::Previous); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: MoveFocus(window, Direction::Enter); return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (!shift) MoveFocus(window, key.key() == Qt::Key_Up ? Direction::Up : Direction::Down);
            return true;
        case Qt::Key_PageUp: window.Area().ScrollPages(-1); return true;
        case Qt::Key_PageDown: window.Area().ScrollPages(1); return true;
        default: return key.modifiers().testFlag(Qt::ControlModifier) && HandleControlKey(window, key);
    }
}

}  // namespace tavolin
