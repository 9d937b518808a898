#pragma once

#include <vector>

#include <QMainWindow>

#include "app/command_line.h"

namespace tavolin {

class Workspace;

/// The small window with the program's picture and the commands that make, open and close documents.
/// Closing it closes the open document and stores the options.
class TZQMainWindow : public QMainWindow {
public:
    explicit TZQMainWindow(Workspace& workspace);

    /// Shows the window. The start document is opened when the event loop runs.
    void Start(const CommandLine& commandLine);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    template <typename Handler>
    QAction* AddItem(QWidget& menu, const char* name, const QString& caption, const Handler& handler);
    void BuildMenu();
    void ShowBackground();
    void ShowRecentFiles();
    void WatchScreens();
    void DisplayChanged();

    void Ny2Click();
    void Aabn1Click();
    void OmTavolin1Click();

    Workspace& fWorkspace;
    QMenu* fFileMenu = nullptr;
    /// With the separator above them.
    std::vector<QAction*> fRecentItems;
};

}  // namespace tavolin
