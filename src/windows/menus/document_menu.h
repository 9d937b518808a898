#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QPointer>

#include "core/symbol_code.h"
#include "windows/menus/menu_commands.h"

class QAction;
class QMenu;
class QMenuBar;
class QString;
class QWidget;

namespace tavolin {

class EMenuItem;

/// The one menu of a document, which the menu bars of all its windows show: "Fil", the script's menus, "Vindue" and
/// "Om Tavolin...". An entry may be removed from within its own command.
class DocumentMenu {
public:
    explicit DocumentMenu(WindowSet& windows);
    ~DocumentMenu();

    /// The bar follows the menu from now on.
    void ShowIn(QMenuBar& bar);

    /// A window's entries under "Udskriv" and "Vindue".
    void AddForm(ScreenWindow& window);
    void RemoveForm(const ScreenWindow& window);

    void AddEngineMenu(const EMenu& menu);
    /// Of several entries for one item, only the latest changes.
    void EnableEngineItem(Symbol id, bool enabled);
    std::vector<const EMenuItem*> EngineItems() const;
    /// Removes the script's menus and the entries of all windows.
    void Clear();

    void EnableInsertNote(bool enabled);

private:
    struct FormEntries {
        const ScreenWindow* Window;
        QAction* Print;
        QAction* Raise;
    };
    struct EngineEntry {
        const EMenuItem* Item;
        QAction* Action;
    };

    void BuildFileMenu();
    void BuildSettingsMenu(QMenu& menu);
    QMenu* BuildEngineMenu(const EMenu& menu, QWidget& parent);
    QAction* AddEntry(QWidget& menu, const QString& caption, std::function<void()> act);
    QAction* AddCommand(QWidget& menu, const QString& caption, MenuCommand command);

    WindowSet& fWindows;
    /// Never shown: it owns the menus, and its actions are those of the bars.
    std::unique_ptr<QWidget> fRoot;
    std::vector<QPointer<QMenuBar>> fBars;
    QMenu* fPrintMenu = nullptr;
    QMenu* fWindowMenu = nullptr;
    QAction* fInsertNote = nullptr;
    std::vector<FormEntries> fForms;
    std::vector<QMenu*> fEngineMenus;
    std::vector<EngineEntry> fEngineEntries;
};

}  // namespace tavolin
