#include <gtest/gtest.h>

#include "app/quitting.h"
#include "document/file/saving.h"
#include "support/note_server.h"
#include "support/test_files.h"
#include "support/test_host.h"
#include "support/virtual_desktop.h"

namespace tavolin {
namespace {

/// The real executable under a window manager, worked by the keyboard alone.
struct EndToEnd : testing::Test {
    std::string SavedValue(const std::filesystem::path& file, std::string_view variable) {
        return Reader.OpenDocument(Desktop.Home() / file)->GetVarText(variable);
    }

    TestInstallation Installation{SmallYear()};
    std::string Executable = InstallProgram(Installation.Folder());
    VirtualDesktop Desktop;
    TestHost Reader;
};

TEST_F(EndToEnd, ANewCalculationIsTypedSavedAndFoundAgainAfterARestart) {
    ChildProcess first = Desktop.Start({Executable});
    Desktop.WaitForWindow("Tavolin");
    Desktop.Press({"alt+f", "n"});
    Desktop.WaitForWindow("Vælg et skatteår");
    Desktop.Press({"Return"});
    Desktop.WaitForWindow("(Uden navn)   Indkomst");
    Desktop.Type("Hans Jensen\t\t\t1234567");
    Desktop.Press({"ctrl+s"});
    Desktop.WaitForWindow("Gem Tavolin beregning");
    Desktop.Type("Jensen");
    Desktop.Press({"Return"});
    Desktop.WaitForWindow("Jensen   Indkomst");
    Quit(Desktop, first);
    EXPECT_EQ(SavedValue("Jensen.tvk", "AarsTal"), "2024");
    EXPECT_EQ(SavedValue("Jensen.tvk", "Navn"), "Hans Jensen");
    EXPECT_EQ(SavedValue("Jensen.tvk", "Skat"), "456790");

    ChildProcess second = Desktop.Start({Executable});
    Desktop.WaitForWindow("Tavolin");
    Desktop.Press({"alt+f", "Up", "Return"});
    Desktop.WaitForWindow("Jensen   Indkomst");
    Quit(Desktop, second);
}

TEST_F(EndToEnd, TheCommandLineOpensADocumentAndImportsValues) {
    const std::filesystem::path file = WriteTestFile(Desktop.Home() / "My Dir/a.tvk", "");
    const auto document = Reader.NewDocument();
    document->SetFilePath(file);
    ASSERT_TRUE(SaveDoc(*document));
    WriteTestFile(Desktop.Home() / "values.txt", "Loen = 5000\n");
    WriteTestFile(Desktop.Home() / "style", NotesSection(""));

    // Qt would take "-style" and the word after it for an option of its own.
    ChildProcess program = Desktop.Start({Executable, "/m", "-style", "My Dir/a.tvk", "-values.txt"});
    Desktop.WaitForWindow("Textfil indlæst");
    Desktop.Press({"Return"});
    Desktop.WaitForWindow("a   Indkomst");
    Desktop.Press({"alt+F4"});
    Desktop.WaitForWindow("Dokumentet lukkes");
    Desktop.Press({"Return"});
    WaitUntil([&] { return SavedValue(file, "Loen") == "5000"; }, [] { return "the imported value in the file"; });
}

TEST_F(EndToEnd, WithoutTheParameterFileItAsksForADriveAndEndsWhenCancelled) {
    std::filesystem::remove(Installation.Folder() / kParameterFileName);
    ChildProcess program = Desktop.Start({Executable});
    Desktop.WaitForWindow("Angiv placeringen af Tavolin parameterfilen (Tavolin.xml)");
    Desktop.Press({"Escape"});
    ExpectCleanEnd(program);
}

}  // namespace
}  // namespace tavolin
