#include "platform/qt_desktop.h"

#include <QScopeGuard>
#include <QTest>
#include <gtest/gtest.h>

#include "core/files/paths.h"
#include "support/test_files.h"

namespace tavolin {
namespace {

TEST(QtDesktop, ConvertsWithLibreOfficeAndNoticesAMissingResult) {
    const PrivateFolder folder;
    const auto source = WriteTestFile(folder / "-et brev; $HOME.txt", "Hej");
    EXPECT_EQ(QtDesktop().Convert({source, folder / "mangler.txt"}, "pdf", folder / "ud"), Desktop::Conversion::Failed);
    EXPECT_TRUE(ReadTestFile(folder / "ud/-et brev; $HOME.pdf").starts_with("%PDF"));
}

TEST(QtDesktop, UsesOnlyTheProgramsThatTheMachineHas) {
    const PrivateFolder programs;
    const QScopeGuard restore([path = qgetenv("PATH")] { qputenv("PATH", path); });
    qputenv("PATH", programs.Path().c_str());
    const auto install = [&](const char* name, const std::string& command) {
        permissions(WriteTestFile(programs / name, "#!/bin/sh\n" + command), std::filesystem::perms::owner_all);
    };
    QtDesktop desktop;
    EXPECT_EQ(desktop.Convert({"a.docx"}, "pdf", programs.Path()), Desktop::Conversion::NoConverter);

    install("soffice", ": > \"$PATH/a.pdf\"; exec /bin/sleep 100");
    const auto untilBegun = [&] { return !FileExists(programs / "a.pdf"); };
    EXPECT_EQ(desktop.Convert({"a.docx"}, "pdf", programs.Path(), untilBegun), Desktop::Conversion::Failed)
        << "It is stopped before it ends";

    install("xdg-open", "printf %s \"$1\" > \"$PATH/opened\"");
    install("xdg-mime", "echo");
    const std::filesystem::path workbook = programs / "Sørensen 2024 #1.xlsx";
    EXPECT_FALSE(desktop.OpenFile(workbook));

    install("xdg-mime", "echo calc.desktop");
    EXPECT_TRUE(desktop.OpenFile(workbook));
    EXPECT_TRUE(QTest::qWaitFor([&] { return FileExists(programs / "opened"); }, 30000));
    EXPECT_EQ(ReadTestFile(programs / "opened"),
              "file://" + programs.Path().string() + "/S%C3%B8rensen%202024%20%231.xlsx");
}

}  // namespace
}  // namespace tavolin
