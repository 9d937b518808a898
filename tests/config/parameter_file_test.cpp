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

using namespace std::string_literals;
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

TEST(GetParameters, NamesADamagedFileWithItsFaultInAPlainBox) {
    const std::string utf16 = "\xFF\xFE<\0T\0a\0v\0o\0l\0i\0n\0>\0 \0<\0/\0T\0a\0v\0o\0l\0i\0n\0>\0\n\0"s;
    const struct {
        std::string Text;
        std::string Fault;
    } kFiles[] = {
        {"<Tavolin>\n<Kunde> to ord </Kunde>\n</Tavolin>\n",
         " er beskadiget i linie 2: XML Tag definition ikke fundet"},
        {"Installationen af Tavolin på denne maskine.\n"_dk,
         " er beskadiget i linie 1: XML Tag definition ikke fundet"},
        {"\x01\x80\xFF<<>>\x00\xE6</"s, " er beskadiget i linie 1: XML Tag definition ikke fundet"},
        {std::string(kParameters.substr(0, 40)), " er beskadiget i linie 1: Uafsluttet XML Tag definition"},
        {utf16, " er beskadiget i linie 1: XML Tag definition ikke fundet"},
    };
    for (const auto& [text, fault] : kFiles) {
        RecordedMessages messages;
        const PrivateFolder program;
        const path file = WriteTestFile(program / "Tavolin.xml", text);
        EXPECT_FALSE(GetParameters(program.Path(), Answering(std::nullopt))) << text;
        ASSERT_EQ(messages.Boxes.size(), 1U) << text;
        EXPECT_EQ(messages.Boxes[0].Text, PathText(file) + fault) << text;
        EXPECT_EQ(messages.Boxes[0].Caption, "Tavolin") << text;
        EXPECT_EQ(messages.Boxes[0].Icon, MessageIcon::None) << text;
    }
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
