#include "platform/registry.h"

#include <gmock/gmock.h>

#include "core/encoding.h"
#include "core/error.h"
#include "core/files/paths.h"
#include "core/settings.h"
#include "support/recorded_messages.h"
#include "support/test_files.h"

namespace tavolin {
namespace {

TEST(Registry, ValuesSurviveARestartWithTheirTypes) {
    const PrivateFolder folder;
    {
        TZQRegistry registry(folder / "first.conf");
        registry.WriteInteger("Screen\\DEF", "FGColor", -1);
        registry.WriteString("Screen\\", "Farveskema", "Blå, \"mørk\" €"_dk);
        registry.WriteString(Settings::kOptionsKey, "Tal", "12");
        registry.WriteFloat(Settings::kOptionsKey, "LeftMargin", 20.1);
        registry.WritePath(Settings::kOptionsKey, "Startbibliotek", "/klienter/Łukasz");
    }
    // A copy, since Qt remembers what it wrote to a file.
    TZQRegistry registry(WriteTestFile(folder / "second.conf", ReadTestFile(folder / "first.conf")));

    EXPECT_EQ(registry.ReadInteger("Screen\\DEF", "FGColor"), -1);
    EXPECT_EQ(registry.ReadString("Screen", "Farveskema").value(), "Blå, \"mørk\" €"_dk);
    EXPECT_EQ(registry.ReadFloat("", "LeftMargin"), 20.1);
    EXPECT_EQ(registry.ReadPath("", "Startbibliotek"), "/klienter/Łukasz");
    EXPECT_FALSE(registry.ReadInteger("", "Tal"));
    EXPECT_FALSE(registry.ReadString("", "LeftMargin"));
    EXPECT_TRUE(registry.KeyExists("Screen\\"));
    EXPECT_FALSE(registry.KeyExists("Scr"));

    registry.DeleteValue("", "Tal");
    EXPECT_FALSE(registry.ReadString("", "Tal"));
    EXPECT_EQ(registry.CheckedInteger("", "Tal", 3), 3);
    EXPECT_EQ(registry.CheckedPath("", "Tal"), std::nullopt);
}

TEST(Registry, ACheckedReadOfAnotherTypeRaisesOnceAndLeavesTheFallback) {
    const PrivateFolder folder;
    TZQRegistry registry(folder / "options.conf");
    registry.WriteString("", "Tal", "12");
    registry.WriteString("", "Flag", "ja");
    registry.WriteFloat("", "Startbibliotek", 1.5);
    registry.WriteInteger("", "Rigtig", 9);

    EXPECT_THROW(registry.CheckedInteger("", "Tal", 4), WrongSettingType);
    EXPECT_EQ(registry.CheckedInteger("", "Tal", 5), 4);
    EXPECT_THROW(registry.CheckedBool("", "Flag", true), WrongSettingType);
    EXPECT_EQ(registry.CheckedBool("", "Flag", false), true);
    EXPECT_THROW(registry.CheckedPath("", "Startbibliotek"), WrongSettingType);
    EXPECT_EQ(registry.CheckedPath("", "Startbibliotek"), std::nullopt);
    EXPECT_FALSE(registry.ReadFloat("", "Startbibliotek"));
    EXPECT_EQ(registry.CheckedInteger("", "Rigtig", 1), 9);
}

TEST(Registry, SaysOnceThatItsFolderCannotBeWritten) {
    RecordedMessages messages;
    const PrivateFolder folder;
    const std::filesystem::path notAFolder = WriteTestFile(folder / "hjem", "");
    {
        TZQRegistry writable(folder / "Tavolin" / "Options.conf");
        writable.WriteInteger(Settings::kOptionsKey, "LastTaxYear", 2024);
        TZQRegistry registry(notAFolder / "Tavolin" / "Options.conf");
        registry.WriteInteger(Settings::kOptionsKey, "LastTaxYear", 2024);
        registry.WriteString("Screen", "Farveskema", "Blå"_dk);
        registry.DeleteValue(Settings::kOptionsKey, "Tal");
    }
    EXPECT_THAT(messages.Texts(), testing::ElementsAre("Indstillingerne kan ikke gemmes, fordi der ikke kan skrives i "
                                                       "mappen " +
                                                       PathText(notAFolder / "Tavolin")));
    EXPECT_EQ(TZQRegistry(folder / "Tavolin" / "Options.conf").ReadInteger("", "LastTaxYear"), 2024);
}

}  // namespace
}  // namespace tavolin
