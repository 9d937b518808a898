#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include <QWidget>

#include "document/document_view.h"
#include "windows/form/form_area.h"

class QEventLoop;
class QKeyEvent;
class QMenuBar;

namespace tavolin {

class EntryField;
class StatusLine;
class TTavoForm;
class WindowSet;

/// The window of a screen form: the menu bar, the form in its scroll area and the status line.
class ScreenWindow final : public QWidget, public FormWindow {
public:
    ScreenWindow(WindowSet& windows, std::unique_ptr<TTavoForm> form, const FormRequest& request);
    ~ScreenWindow() override;

    EForm& Definition() override;
    void Present() override { BringUp(0); }
    void BringUp(Symbol field) override;
    void RunYearDialog() override;

    WindowSet& Windows() const { return fWindows; }
    TTavoForm& Form() const { return *fForm; }
    const std::shared_ptr<TDocArray>& Documents() const { return fDocuments; }
    FormArea& Area() const { return *fArea; }
    bool HasMenu() const { return fMenuBar != nullptr; }
    /// The window of the link field that opened this one, with which it closes.
    ScreenWindow* Opener() const { return fOpener; }
    void SetOpener(ScreenWindow& opener) { fOpener = &opener; }

    /// Any procedure of the script may close a window. It then lives on until the handlers at work have returned, but
    /// must not touch the document.
    bool IsOpen() const { return fOpen; }
    void Retire();
    /// Runs the body of one of the window's event handlers, unless it has been closed, and shows what that throws.
    void Handle(std::string_view handlerName, const std::function<void()>& body) const;
    void PostClose();
    /// Keys that are typed ahead still come here when the user has been taken to another window, until the desktop has
    /// followed. Hands such a key on. True also when this window has closed and there is no other to take it.
    bool PassOnTypedAhead(QKeyEvent& key);

    EntryField* FindField(Symbol id) const;
    /// The field that last had the focus here, or else the one to start in.
    EntryField* FieldToResume() const;
    /// Scrolls to a field, to the top of the view if `force` is set, and gives it the focus.
    void FocusField(EntryField& field, bool force);
    /// For `InputFocus`.
    void OnActivated();
    void OnFieldEntered(EntryField& field);

    /// A view-only window does without.
    void SetStatusLine(StatusLine& line);
    void CalculateLayout() { fArea->CalculateLayout(); }
    void RefreshFields() { fArea->Sheet().RefreshFields(); }
    void UpdateCaption();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void FitToContents();
    void WidenForBars();
    void FollowDesktop();
    void OnKey(QKeyEvent& key);

    WindowSet& fWindows;
    std::unique_ptr<TTavoForm> fForm;
    std::shared_ptr<TDocArray> fDocuments;
    Symbol fInitialField;
    QMenuBar* fMenuBar = nullptr;
    FormArea* fArea = nullptr;
    QWidget* fStatusStrip = nullptr;
    EntryField* fLastField = nullptr;
    ScreenWindow* fOpener = nullptr;
    QEventLoop* fModalLoop = nullptr;
    bool fOpen = true;
};

}  // namespace tavolin
