#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <QAction>
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "app/workspace.h"
#include "support/note_server.h"
#include "support/recorded_messages.h"
#include "support/test_host.h"
#include "support/widgets.h"

namespace tavolin {

/// The program as `main` wires it, inside the test's process, over an installation of 2023 and 2024.
struct RunningApp {
    explicit RunningApp(const std::string& yearText = SmallYear()) : Installation(yearText) {
        std::filesystem::create_symlink(NoteServerFolder() / "Note.so", Installation.Folder() / "Note.so");
    }

    /// Quits an earlier run first.
    void Start(const CommandLine& commandLine = {}) {
        if (Window) Window->close();
        Window.reset();
        Space.emplace(Installation.Parameters(), *Options);
        Window.emplace(*Space);
        Window->Start(commandLine);
        QApplication::processEvents();
    }

    /// What a first start stores, as a document reads its own options and writes them back: every option's default.
    MemorySettings DefaultOptions() {
        Start();
        Space->NewDocument(2023, {});
        EXPECT_TRUE(Space->Document() && Space->CloseDocument());
        Choose("Afslut1");
        return Stored;
    }

    /// Chooses an item of the main window's menu.
    void Choose(const QString& item) const { ControlOf<QAction>(*Window, item).trigger(); }

    TestInstallation Installation;
    MemorySettings Stored;
    /// Where the program keeps its options: `Stored`, unless a test gives it a file.
    Settings* Options = &Stored;
    RecordedMessages Shown;
    std::optional<Workspace> Space;
    std::optional<TZQMainWindow> Window;
};

}  // namespace tavolin
