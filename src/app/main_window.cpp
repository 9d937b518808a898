#include "app/main_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include "app/artwork.h"
#include "app/dialogs/about_dialog.h"
#include "app/dialogs/tax_year_dialog.h"
#include "app/workspace.h"
#include "config/parameter_file.h"
#include "config/version_check.h"
#include "core/encoding.h"
#include "core/files/paths.h"
#include "document/document.h"
#include "document/file/saving.h"
#include "platform/file_dialogs.h"
#include "platform/guarded_slot.h"
#include "platform/qt_text.h"
#include "platform/screen_metrics.h"

namespace tavolin {

namespace fs = std::filesystem;

namespace {

BaseCalculations FindBaseCalculations(const Workspace& workspace, int year) {
    const auto in = [year](const fs::path& folder) {
        const fs::path file = MatchPath(folder, BaseCalculationName(year));
        return FileExists(file) ? file : fs::path();
    };
    return {.Standard = in(workspace.DataFolder()), .User = in(workspace.UserFolder())};
}

}  // namespace

TZQMainWindow::TZQMainWindow(Workspace& workspace) : fWorkspace(workspace) {
    setObjectName("ZQMainWindow");
    setWindowTitle("Tavolin");
    BuildMenu();
    Guarded("TZQMainWindow::FormCreate", [this] { fWorkspace.LoadOptions(); });
    ShowBackground();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    WatchScreens();
}

void TZQMainWindow::Start(const CommandLine& commandLine) {
    PlaceWindow(*this, {0, 0});
    commandLine.Minimised ? showMinimized() : show();
    if (commandLine.Start.Document.empty()) return;
    QTimer::singleShot(0, this, [this, files = commandLine.Start] {
        Guarded("TZQMainWindow::OpenStartDocument", [&] { fWorkspace.OpenDocument(files); });
    });
}

void TZQMainWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    Guarded("TZQMainWindow::FormClose", [&] {
        if (!fWorkspace.CloseDocument()) return;
        // Options that cannot be stored are no reason to keep the program running.
        event->accept();
        fWorkspace.SaveOptions();
    });
}

template <typename Handler>
QAction* TZQMainWindow::AddItem(QWidget& menu, const char* name, const QString& caption, const Handler& handler) {
    QAction* const item = menu.addAction(caption);
    item->setObjectName(name);
    ConnectGuarded(item, &QAction::triggered, this, name, handler);
    return item;
}

void TZQMainWindow::BuildMenu() {
    fFileMenu = menuBar()->addMenu("&Filer");
    fFileMenu->setObjectName("Filer1");
    AddItem(*fFileMenu, "Ny2", "&Ny", [this] { Ny2Click(); });
    AddItem(*fFileMenu, "Aabn1", "Å&bn", [this] { Aabn1Click(); });
    QMenu& options = *fFileMenu->addMenu("&Indstillinger");
    Commands& commands = fWorkspace.MenuCommands();
    AddItem(options, "OptionsItem", "&Opstartsbibliotek...", [&commands] { commands.SelectStartFolder(); });
    AddItem(options, "Senestbnedefiler1", "&Senest åbnede filer...", [&commands] { commands.SetupRecentFiles(); });
    ConnectGuarded(fFileMenu, &QMenu::aboutToShow, this, "TZQMainWindow::ShowRecentFiles",
                   [this] { ShowRecentFiles(); });

    AddItem(*menuBar(), "OmTavolin1", "&Om Tavolin", [this] { OmTavolin1Click(); });
    AddItem(*menuBar(), "Afslut1", "&Afslut", [this] { close(); });
}

void TZQMainWindow::ShowBackground() {
    auto* const background = new QLabel;
    background->setObjectName("MainWinBackground");
    background->setFixedSize(kBackgroundSize);
    background->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCentralWidget(background);

    const fs::path file = fWorkspace.Parameters().GetBackgroundImage();
    if (file.empty() || !Guarded("TZQMainWindow::FormCreate", [&] { background->setPixmap(LoadPicture(file)); }))
        background->setPixmap(BuiltInBackground());
}

void TZQMainWindow::ShowRecentFiles() {
    for (QAction* item : std::exchange(fRecentItems, {})) {
        fFileMenu->removeAction(item);
        item->deleteLater();
    }
    const TTavoHistoryList& list = fWorkspace.HistoryList();
    for (const fs::path& file : list.Files()) {
        if (fRecentItems.empty()) fRecentItems.push_back(fFileMenu->addSeparator());
        const QString caption = PathToQString(list.Options().ShowPath ? file : file.filename()).replace("&", "&&");
        fRecentItems.push_back(AddItem(*fFileMenu, "RecentFile", caption, [this, file] {
            if (fWorkspace.CloseDocument()) fWorkspace.OpenDocument({.Document = file});
        }));
    }
}

void TZQMainWindow::WatchScreens() {
    static constexpr std::string_view kHandler = "TZQMainWindow::DisplayChanged";
    const auto redraw = [this] { DisplayChanged(); };
    const auto watch = [this, redraw](QScreen* screen) {
        ConnectGuarded(screen, &QScreen::geometryChanged, this, kHandler, redraw);
        ConnectGuarded(screen, &QScreen::logicalDotsPerInchChanged, this, kHandler, redraw);
    };
    for (QScreen* screen : QGuiApplication::screens()) watch(screen);
    ConnectGuarded(qGuiApp, &QGuiApplication::screenAdded, this, kHandler, watch);
    ConnectGuarded(qGuiApp, &QGuiApplication::primaryScreenChanged, this, kHandler, redraw);
}

void TZQMainWindow::DisplayChanged() {
    TTavoDoc* const document = fWorkspace.Document();
    if (document && document->IsInitialised()) document->RedrawForms(true);
}

void TZQMainWindow::Ny2Click() {
    if (!fWorkspace.CloseDocument()) return;
    const TaxYearQuestion question{
        .Years = fWorkspace.Parameters().GetInstalledTaxYears(),
        .LastYear = fWorkspace.LastTaxYear(),
        .FindBaseCalculations = [this](int year) { return FindBaseCalculations(fWorkspace, year); }};
    if (question.Years.empty()) return ShowWarning("Der er ikke installeret nogle skatteårsdefinitioner!"_dk);

    const std::optional<NewDocument> choice = AskTaxYear(this, question);
    if (!choice || choice->Year < 1) return;
    fWorkspace.SetLastTaxYear(choice->Year);
    if (choice->BaseCalculation.empty()) {
        fWorkspace.NewDocument(choice->Year, choice->Periods);
    } else {
        fWorkspace.OpenDocument({.Document = choice->BaseCalculation});
    }
}

void TZQMainWindow::Aabn1Click() {
    if (!fWorkspace.CloseDocument()) return;
    const std::optional<fs::path> file = AskFileToOpen(this, {.Title = "Vælg en beregningsfil"_dk,
                                                              .Filter = "Tavolin beregninger|*.tvk",
                                                              .DefaultExtension = "tvk",
                                                              .Folder = fWorkspace.StartFolder(),
                                                              .FileName = "*.tvk"});
    if (file) fWorkspace.OpenDocument({.Document = *file});
}

void TZQMainWindow::OmTavolin1Click() {
    ShowAboutBox(this, fWorkspace.Parameters(), TTavoVersionInfo(fWorkspace.Parameters()));
}

}  // namespace tavolin
