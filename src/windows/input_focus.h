#pragma once

#include <optional>
#include <string>

namespace tavolin {

class DocumentMenu;
class EntryField;
class ScreenWindow;

/// The window and the field that the user works in.
///
/// It leads Qt's focus rather than following it. That wanders off to menus, dialogs and other programs, none of which
/// end an edit, and without a window manager it may never arrive. Every move commits the field that is left, and does
/// not take place if that refuses.
class InputFocus {
public:
    explicit InputFocus(DocumentMenu& menu) : fMenu(menu) {}

    /// Either may be null.
    ScreenWindow* Window() const { return fWindow; }
    EntryField* Field() const { return fField; }

    /// False when the active field refuses its text; it then has the focus again.
    bool Commit();
    /// As `Commit`, but also false when the script has meanwhile taken the user to another window.
    bool CommitAndStay();

    /// These tell whether the move took place.
    bool Enter(EntryField& field);
    /// With `scroll`, the field that the window resumes is brought near its top.
    bool Activate(ScreenWindow& window, bool scroll = true);
    /// `CommitAndStay` for when the desktop activates another window. A text that has been refused keeps the focus
    /// without a new check, since the desktop also does that when the box that explained the refusal closes.
    bool YieldToDesktop();

    /// The window leaves the screen; nothing is committed.
    void Forget(const ScreenWindow& window);

private:
    void SetWindow(ScreenWindow& window);
    void SetField(EntryField* field);
    void ReturnTo(EntryField& field);

    DocumentMenu& fMenu;
    ScreenWindow* fWindow = nullptr;
    EntryField* fField = nullptr;
    std::optional<std::string> fRefusedText;
};

}  // namespace tavolin
