#include "platform/qt_desktop.h"

#include <array>
#include <clocale>

#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QTest>
#include <gtest/gtest.h>

#include "core/files/paths.h"
#include "platform/run_program.h"
#include "support/test_files.h"

namespace tavolin {
namespace {

void WriteProgram(const PrivateFolder& folder, const char* name, const std::string& command) {
    permissions(WriteTestFile(folder / name, "#!/bin/sh\n" + command), std::filesystem::perms::owner_all);
}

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
    const auto install = [&](const char* name, const std::string& command) { WriteProgram(programs, name, command); };
    QtDesktop desktop;
    EXPECT_EQ(desktop.Convert({"a.docx"}, "pdf", programs.Path()), Desktop::Conversion::NoConverter);

    install("soffice", ": > \"$PATH/a.pdf\"; exec /bin/sleep 100");
    const auto untilBegun = [&] { return !FileExists(programs / "a.pdf"); };
    EXPECT_EQ(desktop.Convert({"a.docx"}, "pdf", programs.Path(), untilBegun), Desktop::Conversion::Failed)
        << "It is stopped before it ends";

    // Each answer appears whole, so that a wait below cannot read it half written.
    install("xdg-open", "printf %s \"$1\" > \"$PATH/opened.part\"; /bin/mv \"$PATH/opened.part\" \"$PATH/opened\"");
    install("xdg-mime", "echo");
    const std::filesystem::path workbook = programs / "Sørensen 2024 #1.xlsx";
    EXPECT_FALSE(desktop.OpenFile(workbook));

    install("xdg-mime", "echo calc.desktop");
    EXPECT_TRUE(desktop.OpenFile(workbook));
    EXPECT_TRUE(QTest::qWaitFor([&] { return FileExists(programs / "opened"); }, 30000));
    EXPECT_EQ(ReadTestFile(programs / "opened"),
              "file://" + programs.Path().string() + "/S%C3%B8rensen%202024%20%231.xlsx");
}

/// Sets the variables that name the locale for a while, as for a user whose locale may not be installed, and this
/// program's own character type, which is "C" where the locale that they name is missing.
class LocaleVariables {
public:
    LocaleVariables(const std::vector<std::pair<const char*, std::string>>& values, const char* characterType) {
        for (const char* variable : kNames) qunsetenv(variable);
        for (const auto& [variable, value] : values) qputenv(variable, QByteArray::fromStdString(value));
        std::setlocale(LC_CTYPE, characterType);
    }
    ~LocaleVariables() {
        for (const char* variable : kNames) {
            if (fSaved.contains(variable))
                qputenv(variable, fSaved.value(variable).toLocal8Bit());
            else
                qunsetenv(variable);
        }
        std::setlocale(LC_CTYPE, fCharacterType.c_str());
    }
    LocaleVariables(const LocaleVariables&) = delete;
    LocaleVariables& operator=(const LocaleVariables&) = delete;

    /// As another program is given them.
    static std::string Given() {
        const QProcessEnvironment environment = ProgramEnvironment();
        std::string given;
        for (const char* variable : kNames) {
            if (environment.contains(variable))
                given += variable + ("=" + environment.value(variable).toStdString()) + ' ';
        }
        return given;
    }

private:
    static constexpr std::array kNames = {"LANG", "LC_ALL", "LC_CTYPE", "LC_NUMERIC"};
    const QProcessEnvironment fSaved = QProcessEnvironment::systemEnvironment();
    const std::string fCharacterType = std::setlocale(LC_CTYPE, nullptr);
};

TEST(QtDesktop, GivesOtherProgramsAUtf8CharacterTypeAndTheRestOfTheLocaleAsNamed) {
    const struct {
        const char* Running;
        std::vector<std::pair<const char*, std::string>> Named;
        std::string Given;
    } cases[] = {
        {"C.UTF-8", {{"LANG", "C.UTF-8"}}, "LANG=C.UTF-8 "},
        {"C.UTF-8", {{"LANG", "da_DK.UTF-8"}}, "LANG=da_DK.UTF-8 LC_CTYPE=C.UTF-8 "},
        {"C.UTF-8",
         {{"LANG", "en_GB.UTF-8"}, {"LC_ALL", "da_DK.UTF-8"}, {"LC_NUMERIC", "C"}},
         "LANG=da_DK.UTF-8 LC_CTYPE=C.UTF-8 "},
        {"C.UTF-8", {}, "LC_CTYPE=C.UTF-8 "},
        // A character type that is not UTF-8 would read the names that this program gives as ASCII.
        {"C", {{"LANG", "da_DK.UTF-8"}}, "LANG=da_DK.UTF-8 LC_CTYPE=C.UTF-8 "},
        {"C", {{"LANG", "C"}}, "LANG=C LC_CTYPE=C.UTF-8 "},
        {"C", {{"LC_ALL", "C"}, {"LC_NUMERIC", "C"}}, "LANG=C LC_CTYPE=C.UTF-8 "},
        {"C", {}, "LC_CTYPE=C.UTF-8 "},
    };
    for (const auto& [running, named, given] : cases) {
        const LocaleVariables variables(named, running);
        EXPECT_EQ(LocaleVariables::Given(), given) << running;
    }
}

TEST(QtDesktop, OtherProgramsReadDanishLettersInNamesAlsoWhenTheLocaleIsMissing) {
    const LocaleVariables variables({{"LANG", std::string("da_DK.UTF-8")}}, "C");
    const PrivateFolder folder;
    const auto source = WriteTestFile(folder / "Sørensen 2024.txt", "Hej");
    EXPECT_EQ(QtDesktop().Convert({source}, "pdf", folder / "ud"), Desktop::Conversion::Done);

    const QScopeGuard restore([path = qgetenv("PATH")] { qputenv("PATH", path); });
    qputenv("PATH", QByteArray::fromStdString(folder.Path().string()) + ":" + qgetenv("PATH"));
    WriteProgram(folder, "xdg-mime", "echo calc.desktop");
    WriteProgram(folder, "xdg-open", "locale charmap > \"$0.part\"; mv \"$0.part\" \"$0.charmap\"");
    EXPECT_TRUE(QtDesktop().OpenFile(source));
    EXPECT_TRUE(QTest::qWaitFor([&] { return FileExists(folder / "xdg-open.charmap"); }, 30000));
    EXPECT_EQ(ReadTestFile(folder / "xdg-open.charmap"), "UTF-8\n");
}

}  // namespace
}  // namespace tavolin
