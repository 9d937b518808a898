#pragma once

#include <gtest/gtest.h>

#include "support/virtual_desktop.h"

namespace tavolin {

inline void ExpectCleanEnd(ChildProcess& program) {
    WaitUntil([&] { return program.HasEnded(); }, [] { return "the program to end"; });
    EXPECT_TRUE(program.Succeeded());
}

/// Closes the document's window, which has nothing to save, and then the program.
inline void Quit(const VirtualDesktop& desktop, ChildProcess& program) {
    desktop.Press({"alt+F4"});
    desktop.WaitForWindow("Tavolin");
    desktop.Press({"alt+a"});
    ExpectCleanEnd(program);
}

}  // namespace tavolin
