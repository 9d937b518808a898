#include <cstdlib>

#include <QApplication>
#include <gtest/gtest.h>

#include "core/files/private_folder.h"

/// Tests need no display and never touch the user's own settings, data or printers.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const tavolin::PrivateFolder home;
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
        setenv(variable, home.Path().c_str(), 1);
    }
    setenv("CUPS_SERVER", (home / "no-printers").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
