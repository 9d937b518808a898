#include "support/virtual_desktop.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "core/files/paths.h"
#include "core/text.h"
#include "support/note_server.h"
#include "support/test_files.h"

namespace tavolin {

namespace fs = std::filesystem;

namespace {

using Words = std::vector<std::string>;

/// Long enough for a loaded machine under the sanitizers, and within the test runner's own limit.
constexpr std::chrono::seconds kPatience(120);
constexpr std::chrono::milliseconds kPollInterval(20);

/// In the home folder.
constexpr const char* kScriptFolder = ".bin";
constexpr const char* kOpenedList = ".opened";

Words Joined(Words first, const Words& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// The command as run by the user with that home folder, whatever the environment of the test.
/// There is no session bus; left to search for one, libdbus leaks and fails the sanitizers.
Words OnDesktop(const std::string& display, const std::string& home, const Words& command) {
    return Joined({"env", "--chdir=" + home, "--unset=SESSION_MANAGER",
                   "DBUS_SESSION_BUS_ADDRESS=disabled:", "DISPLAY=" + display, "QT_QPA_PLATFORM=xcb", "LC_ALL=C.UTF-8",
                   "HOME=" + home, "XDG_CONFIG_HOME=" + home, "XDG_DATA_HOME=" + home, "XDG_RUNTIME_DIR=" + home,
                   "PATH=" + home + '/' + kScriptFolder + ':' + std::getenv("PATH")},
                  command);
}

void WriteScript(const fs::path& file, const std::string& command) {
    fs::permissions(WriteTestFile(file, "#!/bin/sh\n" + command + '\n'), fs::perms::owner_all);
}

}  // namespace

void WaitUntil(const std::function<bool()>& condition, const std::function<std::string()>& describe) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("Waited in vain for " + describe());
        std::this_thread::sleep_for(kPollInterval);
    }
}

fs::path InstallProgram(const fs::path& programFolder) {
    // Copies, because the program finds its folder through the real path of its executable.
    for (const char* name : {"tavolin", "Note.so"}) {
        fs::remove(programFolder / name);
        fs::copy_file(NoteServerFolder() / name, programFolder / name);
    }
    return programFolder / "tavolin";
}

// Should the test crash, the server ends with it, and takes its clients along.
VirtualDesktop::VirtualDesktop()
    : fServer({"setpriv", "--pdeathsig=TERM", "Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0",
               "1280x1024x24"}) {
    WaitUntil([&] { return fServer.Output().ends_with('\n'); }, [] { return "Xvfb"; });
    fDisplay = ':' + std::string(Trim(fServer.Output()));

    WriteTestFile(Home() / kOpenedList, "");
    WriteScript(Home() / kScriptFolder / "xdg-mime", "echo office.desktop");
    WriteScript(Home() / kScriptFolder / "xdg-open", std::string(R"(printf '%s\n' "$1" >> ~/)") + kOpenedList);

    fWindowManager.emplace(OnDesktop(fDisplay, Home(), {"openbox", "--startup", "touch .ready"}));
    WaitUntil([&] { return FileExists(Home() / ".ready"); }, [] { return "openbox"; });
}

ChildProcess VirtualDesktop::Start(const Words& command) const {
    return ChildProcess(OnDesktop(fDisplay, Home(), command));
}

void VirtualDesktop::WaitForWindow(std::string_view title) const {
    std::string focused;
    WaitUntil(
        [&] {
            focused = Trim(Xdotool({"getwindowfocus", "-f", "getwindowname"}));
            return focused == title;
        },
        [&] { return "the window \"" + std::string(title) + "\"; the focus is in \"" + focused + '"'; });
}

std::string VirtualDesktop::WaitForOpened() {
    // The last piece is a line not yet ended.
    std::vector<std::string_view> lines;
    std::string list;
    WaitUntil(
        [&] {
            list = ReadTestFile(Home() / kOpenedList);
            lines = Split(list, '\n');
            return lines.size() > fOpenedSeen + 1;
        },
        [] { return "a file to be opened"; });
    return std::string(lines[fOpenedSeen++]);
}

void VirtualDesktop::Press(const Words& keys) const {
    Xdotool(Joined({"key"}, keys));
}

void VirtualDesktop::Type(const std::string& text) const {
    Xdotool({"type", "--", text});
}

/// Gives nothing after a failure, which is common: a window may close while it is asked for its title.
std::string VirtualDesktop::Xdotool(const Words& arguments) const {
    ChildProcess xdotool = Start(Joined({"xdotool"}, arguments));
    return xdotool.Succeeded() ? xdotool.Output() : std::string();
}

}  // namespace tavolin
