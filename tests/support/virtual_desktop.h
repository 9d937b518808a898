#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/child_process.h"

namespace tavolin {

/// Returns as soon as the condition holds. Throws, with what `describe` says, when it never seems to.
void WaitUntil(const std::function<bool()>& condition, const std::function<std::string()>& describe);

/// Puts the built executable and note server into a program folder, and gives the executable's path there.
std::filesystem::path InstallProgram(const std::filesystem::path& programFolder);

/// An X display of its own, with a window manager and a user who has no settings yet. Texts are UTF-8.
/// Keys go to the window that has the focus, so wait for that window first.
/// What is handed to the desktop to open is only noted, byte for byte: no program opens it.
class VirtualDesktop {
public:
    VirtualDesktop();

    /// Starts a program on the desktop, in `Home`.
    ChildProcess Start(const std::vector<std::string>& command) const;
    const std::filesystem::path& Home() const { return fHome.Path(); }

    /// Waits until the window that has the focus has exactly this title.
    void WaitForWindow(std::string_view title) const;
    /// Waits until the desktop is handed something to open, and gives it as it was handed; each call the next one.
    std::string WaitForOpened();

    /// Keys as xdotool names them: "Tab", "ctrl+s".
    void Press(const std::vector<std::string>& keys) const;
    void Type(const std::string& text) const;

private:
    std::string Xdotool(const std::vector<std::string>& arguments) const;

    PrivateFolder fHome;
    ChildProcess fServer;
    std::string fDisplay;
    std::optional<ChildProcess> fWindowManager;
    std::size_t fOpenedSeen = 0;
};

}  // namespace tavolin
