#include "windows/menus/document_menu.h"

#include <algorithm>
#include <ranges>

#include <QMenu>
#include <QMenuBar>

#include "core/text.h"
#include "document/document.h"
#include "forms/form.h"
#include "platform/guarded_slot.h"
#include "platform/qt_text.h"
#include "script/objects/menu.h"
#include "windows/form/screen_window.h"
#include "windows/window_set.h"

namespace tavolin {
namespace {

constexpr std::string_view kClickHandler = "TTavoMenuItem::TavoMenuItemClick";

/// Takes an action out of every menu and bar that shows it.
void Unlink(QAction& action) {
    for (QObject* holder : action.associatedObjects()) {
        if (auto* const widget = qobject_cast<QWidget*>(holder)) widget->removeAction(&action);
    }
}

}  // namespace

DocumentMenu::DocumentMenu(WindowSet& windows) : fWindows(windows), fRoot(std::make_unique<QWidget>()) {
    BuildFileMenu();
    fWindowMenu = new QMenu("Vindue", fRoot.get());
    fRoot->addAction(fWindowMenu->menuAction());
    AddCommand(*fRoot, "Om Tavolin...", MenuCommand::About);
}

DocumentMenu::~DocumentMenu() = default;

void DocumentMenu::BuildFileMenu() {
    auto& file = *new QMenu("Fil", fRoot.get());
    fRoot->addAction(file.menuAction());
    AddCommand(file, "Udskriftsliste...", MenuCommand::PrintList);
    fPrintMenu = file.addMenu("Udskriv");
    BuildSettingsMenu(*file.addMenu("Indstillinger"));
    AddCommand(file, "Indlæs tekstfil...", MenuCommand::ImportText);

    QMenu& excel = *file.addMenu("Excel");
    AddCommand(excel, "Eksporter denne form til Excel", MenuCommand::ExportForm);
    AddCommand(excel, "Eksporter basisoplysninger til Excel...", MenuCommand::ExportBaseData);
    AddCommand(excel, "Importer basisoplysninger fra Excel...", MenuCommand::ImportBaseData);

    QMenu& notes = *file.addMenu("Noter");
    AddCommand(notes, "Vis noteoversigt...", MenuCommand::NoteOverview);
    AddCommand(notes, "Udskriv alle noter", MenuCommand::PrintAllNotes);
    AddCommand(notes, "Rediger noter...", MenuCommand::EditNotes);

    fInsertNote = AddCommand(file, "Indsæt note...", MenuCommand::InsertNote);
    // The shortcut is only shown: the window takes the key itself, also when the desktop has not activated it.
    QAction* const save = AddCommand(file, "&Gem", MenuCommand::Save);
    save->setShortcut(Qt::CTRL | Qt::Key_S);
    save->setShortcutContext(Qt::WidgetShortcut);
    AddCommand(file, "Gem &som...", MenuCommand::SaveAs);
    AddCommand(file, "&Luk", MenuCommand::Close);
}

void DocumentMenu::BuildSettingsMenu(QMenu& menu) {
    AddCommand(menu, "Udskriftsindstillinger...", MenuCommand::PrintOptions);
    AddCommand(menu, "Skærmskrifttyper...", MenuCommand::ScreenFonts);
    AddCommand(menu, "Udskriftsskrifttyper...", MenuCommand::PrintFonts);
    AddCommand(menu, "Opstartsbibliotek...", MenuCommand::StartFolder);
    AddCommand(menu, "Senest åbnede filer...", MenuCommand::RecentFiles);
    AddCommand(menu, "Printer opsætning...", MenuCommand::PrinterSetup);

    QAction* const cascade = AddCommand(menu, "Autoarranger vinduer", MenuCommand::CascadeForms);
    cascade->setCheckable(true);
    ConnectGuarded(&menu, &QMenu::aboutToShow, cascade, kClickHandler,
                   [this, cascade] { cascade->setChecked(fWindows.Document().Options().CascadeForms); });
    AddCommand(menu, QString("Gem som grundberegning for %1").arg(fWindows.Document().Year()), MenuCommand::SaveAsBase);
}

QAction* DocumentMenu::AddEntry(QWidget& menu, const QString& caption, std::function<void()> act) {
    QAction* const entry = menu.addAction(caption);
    ConnectGuarded(entry, &QAction::triggered, entry, kClickHandler, [this, act = std::move(act)] {
        if (!fWindows.IsClosed()) act();
    });
    return entry;
}

QAction* DocumentMenu::AddCommand(QWidget& menu, const QString& caption, MenuCommand command) {
    return AddEntry(menu, caption, [this, command] { RunCommand(fWindows, command); });
}

void DocumentMenu::ShowIn(QMenuBar& bar) {
    bar.addActions(fRoot->actions());
    std::erase(fBars, nullptr);
    fBars.emplace_back(&bar);
}

void DocumentMenu::AddForm(ScreenWindow& window) {
    const QString title = ToQString(DoubleAmpersands(window.Form().GetFullTitle()));
    fForms.push_back({&window, AddEntry(*fPrintMenu, title, [&window] { PrintWindow(window); }),
                      AddEntry(*fWindowMenu, title, [&window] { window.BringUp(0); })});
}

void DocumentMenu::RemoveForm(const ScreenWindow& window) {
    const auto entries = std::ranges::find(fForms, &window, &FormEntries::Window);
    if (entries == fForms.end()) return;
    for (QAction* entry : {entries->Print, entries->Raise}) {
        Unlink(*entry);
        entry->deleteLater();
    }
    fForms.erase(entries);
}

void DocumentMenu::AddEngineMenu(const EMenu& menu) {
    QAction* const head = fEngineMenus.emplace_back(BuildEngineMenu(menu, *fRoot))->menuAction();
    fRoot->insertAction(fWindowMenu->menuAction(), head);
    std::erase(fBars, nullptr);
    for (QMenuBar* bar : fBars) bar->insertAction(fWindowMenu->menuAction(), head);
}

QMenu* DocumentMenu::BuildEngineMenu(const EMenu& menu, QWidget& parent) {
    auto* const built = new QMenu(ToQString(menu.Caption()), &parent);
    std::size_t position = 0;
    for (const EMenuItem* item : menu.Items()) {
        ++position;
        if (item->IsSeparator()) {
            built->addSeparator();
        } else if (item->Submenu()) {
            built->addMenu(BuildEngineMenu(*item->Submenu(), *built));
        } else {
            QAction* const entry = AddEntry(*built, ToQString(item->Caption()) + (item->OpensForm() ? "..." : ""),
                                            [this, &menu, position] { RunScriptCommand(fWindows, menu, position); });
            entry->setEnabled(item->Enabled());
            fEngineEntries.push_back({item, entry});
        }
    }
    return built;
}

void DocumentMenu::EnableEngineItem(Symbol id, bool enabled) {
    for (const EngineEntry& entry : fEngineEntries | std::views::reverse) {
        if (entry.Item->Id() == id) return entry.Action->setEnabled(enabled);
    }
}

std::vector<const EMenuItem*> DocumentMenu::EngineItems() const {
    std::vector<const EMenuItem*> items;
    items.reserve(fEngineEntries.size());
    for (const EngineEntry& entry : fEngineEntries) items.push_back(entry.Item);
    return items;
}

void DocumentMenu::Clear() {
    for (QMenu* menu : std::exchange(fEngineMenus, {})) {
        Unlink(*menu->menuAction());
        menu->deleteLater();
    }
    fEngineEntries.clear();
    while (!fForms.empty()) RemoveForm(*fForms.back().Window);
}

void DocumentMenu::EnableInsertNote(bool enabled) {
    fInsertNote->setEnabled(enabled);
}

}  // namespace tavolin
