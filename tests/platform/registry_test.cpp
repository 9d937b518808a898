#include "platform/registry.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include <gmock/gmock.h>

#include "core/encoding.h"
#include "core/error.h"
#include "core/files/paths.h"
#include "core/settings.h"
#include "support/child_process.h"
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

    RecordedMessages messages;
    CheckedReading reading(registry);
    EXPECT_EQ(reading.Integer({"Screen\\DEF", "FGColor"}, 0), -1);
    EXPECT_EQ(reading.String({"Screen", "Farveskema"}, "").value(), "Blå, \"mørk\" €"_dk);
    EXPECT_EQ(reading.Float({"", "LeftMargin"}, 0), 20.1);
    EXPECT_EQ(reading.Path({"", "Startbibliotek"}), "/klienter/Łukasz");
    EXPECT_EQ(reading.String({"", "Tal"}, ""), "12");
    EXPECT_TRUE(registry.KeyExists("Screen\\"));
    EXPECT_FALSE(registry.KeyExists("Scr"));

    registry.DeleteValue("", "Tal");
    EXPECT_EQ(reading.Integer({"", "Tal"}, 3), std::nullopt);
    EXPECT_EQ(reading.Path({"", "Tal"}), std::nullopt);
    reading.Report();
    EXPECT_THAT(messages.Texts(), testing::IsEmpty());
}

TEST(Registry, EveryTextThatTheProgramWritesReadsBackAsItWasAndLeavesTheFileAsItIs) {
    const std::string texts[] = {
        "",
        "Blå, \"mørk\" €"_dk,
        "\"",
        "\"åben"_dk,
        "slut\"",
        "\\",
        "C:\\Klienter\\",
        "\\\\server\\deling\\\\",
        "a,b,c",
        ",",
        "x=y",
        "=",
        "; ikke en kommentar",
        "a;\"b",
        "[Screen]",
        " omgivet af mellemrum ",
        "linje\nnæste\r\n"_dk,
        "\t@ByteArray(x)",
        "@Variant(1)",
        "\\x41\\0",
    };
    const PrivateFolder folder;
    {
        TZQRegistry registry(folder / "first.conf");
        for (std::size_t i = 0; i < std::size(texts); ++i) {
            registry.WriteString(i % 2 ? "Print\\DEF" : "", "Tekst" + std::to_string(i), texts[i]);
        }
    }
    const std::string bytes = ReadTestFile(folder / "first.conf");
    TZQRegistry registry(WriteTestFile(folder / "second.conf", bytes));

    RecordedMessages messages;
    CheckedReading reading(registry);
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        SCOPED_TRACE(texts[i]);
        EXPECT_EQ(reading.String({i % 2 ? "Print\\DEF" : "", "Tekst" + std::to_string(i)}, "?"), texts[i]);
    }
    reading.Report();
    EXPECT_THAT(messages.Texts(), testing::IsEmpty());
    EXPECT_EQ(ReadTestFile(folder / "second.conf"), bytes);
}

TEST(Registry, AValueOfAnotherTypeIsMendedOnceAndReportedWithTheOthers) {
    RecordedMessages messages;
    const PrivateFolder folder;
    TZQRegistry registry(folder / "options.conf");
    registry.WriteString("", "Tal", "12");
    registry.WriteString("", "Flag", "ja");
    registry.WriteFloat("", "Startbibliotek", 1.5);
    registry.WriteInteger("", "Rigtig", 9);

    CheckedReading reading(registry);
    EXPECT_EQ(reading.Integer({"", "Tal"}, 4), 4);
    EXPECT_EQ(reading.Bool({"", "Flag", "Flaget"}, true), true);
    EXPECT_EQ(reading.Path({"", "Startbibliotek"}), std::nullopt);
    EXPECT_EQ(reading.Integer({"", "Rigtig"}, 1), 9);
    reading.Report();
    EXPECT_THAT(messages.Texts(),
                testing::ElementsAre("Disse indstillinger kunne ikke bruges, og hver er sat tilbage til sin "
                                     "standardværdi:\n"_dk
                                     "Indstillingen Tal er gemt med en forkert type\n"
                                     "Flaget (Flag) er gemt med en forkert type\n"
                                     "Indstillingen Startbibliotek er gemt med en forkert type"));
    ASSERT_EQ(messages.Boxes.size(), 1u);
    EXPECT_EQ(messages.Boxes[0].Icon, MessageIcon::Warning);

    messages.Boxes.clear();
    EXPECT_EQ(reading.Integer({"", "Tal"}, 5), 4);
    EXPECT_EQ(reading.Bool({"", "Flag"}, false), true);
    EXPECT_EQ(reading.Path({"", "Startbibliotek"}), std::nullopt);
    EXPECT_EQ(reading.Float({"", "Startbibliotek"}, 2), std::nullopt);
    reading.Report();
    EXPECT_THAT(messages.Texts(), testing::IsEmpty());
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
    TZQRegistry written(folder / "Tavolin" / "Options.conf");
    EXPECT_EQ(CheckedReading(written).Integer({"", "LastTaxYear"}, 0), 2024);
}

/// Root may write anything, so where it could write `notWritable`, the test that calls this runs again in a process
/// of its own without the powers to, once, and is over here.
bool RanAgainWithoutPowers(const std::filesystem::path& notWritable) {
    if (::access(notWritable.c_str(), W_OK) != 0) return false;
    constexpr const char* kWithoutPowers = "TAVOLIN_TEST_WITHOUT_POWERS";
    EXPECT_EQ(std::getenv(kWithoutPowers), nullptr);
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    ChildProcess run({"setpriv", "--bounding-set=-all", "--inh-caps=-all", "env", std::string(kWithoutPowers) + "=1",
                      std::filesystem::read_symlink("/proc/self/exe"),
                      std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name()});
    EXPECT_TRUE(run.Succeeded());
    EXPECT_THAT(run.Output(), testing::HasSubstr("[  PASSED  ] 1 test."));
    return true;
}

/// The quote that is not closed would take every line after it along, were the file read as it stands.
TEST(Registry, AFileThatCannotBeWrittenIsReadWithoutItsDamagedLineAndNamedAtTheFirstWrite) {
    namespace fs = std::filesystem;
    const PrivateFolder folder;
    const std::string bytes =
        "[General]\nScaleToFit=integer:1\"x\nTopMargin=real:30\n[Print]\nDEF\\FontSize=integer:14\n";
    const fs::path file = WriteTestFile(folder / "Options.conf", bytes);
    fs::permissions(file, fs::perms::owner_read);
    if (RanAgainWithoutPowers(file)) return;

    RecordedMessages messages;
    TZQRegistry registry(file);
    CheckedReading reading(registry);
    EXPECT_EQ(reading.Float({"", "TopMargin"}, 20), 30);
    EXPECT_EQ(reading.Integer({"Print\\DEF", "FontSize"}, 10), 14);
    EXPECT_EQ(reading.Integer({"", "ScaleToFit"}, 0), std::nullopt);
    reading.Report();
    registry.WriteInteger("", "ScaleToFit", 1);
    registry.WriteInteger("", "LastTaxYear", 2024);
    EXPECT_THAT(messages.Texts(), testing::ElementsAre(testing::EndsWith("Linjen \"ScaleToFit=integer:1\"x\" kan ikke "
                                                                         "læses"_dk),
                                                       "Indstillingerne kan ikke gemmes, fordi der ikke kan skrives i "
                                                       "filen " +
                                                           PathText(file)));
    EXPECT_EQ(reading.Integer({"", "ScaleToFit"}, 0), 1);
    EXPECT_EQ(ReadTestFile(file), bytes);
}

/// The file is written anew beside the old one and put in its place, which the folder must allow.
TEST(Registry, AFolderThatCannotBeWrittenIsNamedThoughItsFileCouldBe) {
    namespace fs = std::filesystem;
    const PrivateFolder folder;
    const std::string bytes = "[General]\nTopMargin=real:30\n";
    const fs::path file = WriteTestFile(folder / "Tavolin" / "Options.conf", bytes);
    fs::permissions(file.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
    if (RanAgainWithoutPowers(file.parent_path())) {
        fs::permissions(file.parent_path(), fs::perms::owner_all);
        return;
    }

    RecordedMessages messages;
    {
        TZQRegistry registry(file);
        registry.WriteInteger("", "LastTaxYear", 2024);
        registry.WriteFloat("", "TopMargin", 25);
        EXPECT_EQ(CheckedReading(registry).Float({"", "TopMargin"}, 20), 25);
    }
    EXPECT_THAT(messages.Texts(), testing::ElementsAre("Indstillingerne kan ikke gemmes, fordi der ikke kan skrives i "
                                                       "mappen " +
                                                       PathText(file.parent_path())));
    EXPECT_EQ(ReadTestFile(file), bytes);
    fs::permissions(file.parent_path(), fs::perms::owner_all);
}

TEST(Registry, RemovesWhatAWriteBackThatWasStoppedLeftBesideTheFile) {
    const PrivateFolder folder;
    const std::filesystem::path file = WriteTestFile(folder / "Options.conf", "[General]\nTopMargin=real:30\n");
    ChildProcess ended({"true"});
    ASSERT_TRUE(ended.Succeeded());
    WriteTestFile(folder / (".tavolin-" + std::to_string(ended.Id()) + "-0.tmp"), "[General]\nTopMar");

    TZQRegistry registry(file);
    EXPECT_THAT(NamesInFolder(folder.Path()), testing::ElementsAre("Options.conf"));
    EXPECT_EQ(CheckedReading(registry).Float({"", "TopMargin"}, 20), 30);
}

}  // namespace
}  // namespace tavolin
