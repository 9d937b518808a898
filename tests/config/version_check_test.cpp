#include "config/version_check.h"

#include <gmock/gmock.h>

#include "core/encoding.h"
#include "support/recorded_messages.h"
#include "support/test_installation.h"

namespace tavolin {
namespace {

TEST(Version, ReadsAnyTextIntoAFixedCountOfParts) {
    const std::pair<const char*, const char*> cases[] = {
        {"01.02.3.4.5", "1.2.3.4"},
        {"9.24", "9.24.-1.-1"},
        {"1..2.", "1.0.2.-1"},
        {".1a", "0.59.-1.-1"},
        {"9.24.1.0 ", "9.24.1.-16"},
        {"-1.2", ""},
        {"", ""},
    };
    for (const auto& [text, formatted] : cases) EXPECT_EQ(TTavoVersion::Parse(text, 4).Format(), formatted) << text;
}

TEST(VersionCheck, IsSilentWhenAllThatIsKnownAgrees) {
    RecordedMessages messages;
    const TestInstallation installation;
    TTavoVersionInfo(installation.Parameters()).Check();
    TTavoVersionInfo(installation.Parameters(), {.Script = {{24, 1, 0}}, .Vartable = {{24, 1}}}).Check();
    EXPECT_THAT(messages.Texts(), testing::IsEmpty());
}

TEST(VersionCheck, ListsEveryMismatchInOneBox) {
    RecordedMessages messages;
    TestInstallation installation;
    installation.Set({"Program", "ProgramVersion"}, "9.24.1.0");
    installation.Remove({"Program"}, "ScriptVersion");
    TTavoVersionInfo(installation.Parameters(), {"9.25.0.0", {{24, 2, 0}}, {{23, 1}}}).Check();

    ASSERT_EQ(messages.Boxes.size(), 1u);
    EXPECT_EQ(messages.Boxes[0].Caption, "Versionsfejl");
    EXPECT_EQ(ToUtf8(messages.Boxes[0].Text),
              "Advarsel:\n"
              "Programmets version: 9.25.0.0 stemmer ikke overens med den forventede: 9.24.1.0!\n"
              "Scriptets version: 24.2.0 stemmer ikke overens med den forventede: !\n"
              "Variabeltabellens version: 23.1 stemmer ikke overens med den forventede: 24.1!\n"
              "Programmet og Scriptets versioner stemmer ikke overens!\n"
              "Variabeltabellen og Scriptets versioner stemmer ikke overens!\n"
              "Programmet og Variabeltabellens versioner stemmer ikke overens!\n"
              "Dette kan medføre fejl eller ustabilitet i programmet\n"
              "Henvend Dem venligst til Tavolin Aps");
}

}  // namespace
}  // namespace tavolin
