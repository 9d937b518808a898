#include "config/parameter_file.h"

#include <gmock/gmock.h>

#include "config/parameter_builders.h"
#include "core/encoding.h"
#include "core/files/paths.h"
#include "core/files/private_folder.h"
#include "support/recorded_messages.h"
#include "support/test_files.h"
#include "support/test_installation.h"

namespace tavolin {
namespace {

using std::filesystem::path;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view kParameters = "<Tavolin> <Aarstal> <2024> </2024> <2023> </2023> </Aarstal> </Tavolin>\n";

DriveQuestion Answering(std::optional<path> drive) {
    return [drive] { return drive; };
}

TEST(GetParameters, FetchesAMissingFileOnceFromTheChosenDrive) {
    const PrivateFolder program, drive;
    WriteTestFile(drive / "TAVOLIN.XML", kParameters);
    ASSERT_TRUE(GetParameters(program.Path(), Answering(drive.Path())));
    EXPECT_EQ(ReadTestFile(program / "Tavolin.xml"), kParameters);

    const auto parameters = GetParameters(program.Path(), Answering(std::nullopt));
    ASSERT_TRUE(parameters);
    EXPECT_THAT(parameters->GetInstalledTaxYears(), ElementsAre("2023", "2024"));
    EXPECT_TRUE(parameters->HasYear(2024));
    EXPECT_FALSE(parameters->HasYear(2025));
}

TEST(GetParameters, SaysWhyTheFileCouldNotBeFetched) {
    RecordedMessages messages;
    const PrivateFolder program, drive;
    EXPECT_FALSE(GetParameters(program.Path(), Answering(std::nullopt)));
    EXPECT_FALSE(GetParameters(program.Path(), Answering(path())));
    EXPECT_FALSE(GetParameters(program.Path(), Answering(drive.Path())));
    WriteTestFile(drive / "Tavolin.xml", kParameters);
    EXPECT_FALSE(GetParameters(program / "missing", Answering(drive.Path())));

    EXPECT_THAT(messages.Texts(),
                ElementsAre("Der blev ikke angivet noget drev!",
                            std::string("Der blev ikke fundet noget 'Tavolin.xml' på det angivne drev!"_dk),
                            "Filen kunne ikke kopieres til Tavolin programbiblioteket!"));
}

TEST(GetParameters, ShowsTheLineOfAFormatError) {
    RecordedMessages messages;
    const PrivateFolder program;
    WriteTestFile(program / "Tavolin.xml", "<Tavolin>\n<Kunde> to ord </Kunde>\n</Tavolin>\n");
    EXPECT_FALSE(GetParameters(program.Path(), Answering(std::nullopt)));
    EXPECT_THAT(messages.Texts(), ElementsAre(HasSubstr("Tavolin.xml linie 2")));
}

TEST(GetParameters, NamesAFileThatIsEmptyOrHasNoRoot) {
    for (const std::string_view text :
         {"", " \r\n", "\x1A<Tavolin> </Tavolin>", "<Andet> <Aarstal> </Aarstal> </Andet>"}) {
        RecordedMessages messages;
        const PrivateFolder program;
        const path file = WriteTestFile(program / "Tavolin.xml", text);
        EXPECT_FALSE(GetParameters(program.Path(), Answering(std::nullopt))) << text;
        ASSERT_EQ(messages.Boxes.size(), 1U) << text;
        EXPECT_EQ(messages.Boxes[0].Text, PathText(file) + " er tom eller beskadiget");
        EXPECT_EQ(messages.Boxes[0].Caption, "Tavolin");
    }
}

TEST(ParameterFile, FindsTheBackgroundImageAsGivenOrInData) {
    TestInstallation installation;
    const auto imageFor = [&](std::string_view value) {
        installation.Set({"Kunde", "Baggrundsbillede"}, value);
        return installation.Parameters().GetBackgroundImage();
    };
    const path elsewhere = installation.WriteFile("Billeder/hav.bmp", "");
    const path inData = installation.WriteFile("Data/blå.bmp", "");

    EXPECT_EQ(imageFor(elsewhere.string()), elsewhere);
    EXPECT_EQ(imageFor("C:\\Billeder\\BLÅ.BMP"_dk), inData);
    EXPECT_EQ(imageFor("D:ukendt.bmp"), installation.Folder() / "Data/ukendt.bmp");
    installation.Remove({"Kunde"}, "Baggrundsbillede");
    EXPECT_EQ(installation.Parameters().GetBackgroundImage(), path());
}

TEST(ParameterBuilders, NumberPartsInSequenceButLetOfficesFillGaps) {
    TTavoParamFile file("/program");
    EXPECT_FALSE(AddYear(file, 2023));
    CreateNew(file);
    EXPECT_FALSE(file.Tree().Modified());

    EXPECT_FALSE(AddMetafilePart(file, "LOGO", 3));
    EXPECT_TRUE(AddMetafilePart(file, "LOGO", 2));
    EXPECT_FALSE(AddMetafilePart(file, "UKENDT", 1));

    file.FindNode({"Adresser", "Dansk", "Kontorer"})->CreateNode("3");
    for (const int refused : {0, 5}) EXPECT_FALSE(AddOffice(file, "Dansk", refused));
    for (const int accepted : {2, 4}) EXPECT_TRUE(AddOffice(file, "Dansk", accepted));
    EXPECT_FALSE(AddOffice(file, "Engelsk", 1));
}

TEST(ParameterBuilders, KeepAnExistingYearButResetAnExistingPrintout) {
    TTavoParamFile file("/program");
    CreateNew(file);
    ASSERT_TRUE(AddReport(file, 2002, "S1"));
    file.FindNode({"Aarstal", "2002", "Logo"})->SetValue("LOGO");
    file.FindNode({"Aarstal", "2002", "Udskrifter", "S1", "Template"})->SetValue("s1.dot");

    EXPECT_TRUE(AddYear(file, 2002));
    EXPECT_TRUE(AddReport(file, 2002, "S1"));
    EXPECT_EQ(file.GetValue({"Aarstal", "2002", "Logo"}), "LOGO");
    EXPECT_EQ(file.GetValue({"Aarstal", "2002", "Udskrifter", "S1", "Template"}), "");
}

}  // namespace
}  // namespace tavolin
