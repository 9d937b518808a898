#include <gmock/gmock.h>

#include "config/offices/addresses.h"
#include "config/print_options.h"
#include "core/encoding.h"
#include "support/errors.h"
#include "support/memory_settings.h"
#include "support/recorded_messages.h"
#include "support/test_installation.h"

namespace tavolin {
namespace {

class Offices : public testing::Test {
protected:
    /// A language whose offices are in a file.
    void AddLanguage(std::string_view language, std::string_view defaultForeign, std::string_view fileBytes) {
        const std::string fileName = std::string(language) + ".txt";
        fInstallation.WriteFile("addresses/" + fileName, fileBytes);
        for (const char* key : {"EksternAdresseFil", "Kontorer", "BasisSkabelon", "BrevhovedSkabelon"}) {
            fInstallation.Set({"Adresser", language, key}, "");
        }
        fInstallation.Set({"Adresser", language, "DefaultFremmedSprog"}, defaultForeign);
        fInstallation.Set({"Adresser", language, "AdresseFilNavn"}, "F:\\Firma\\" + fileName);
    }

    Error Build() { return fAddresses.Build(fInstallation.Parameters()); }

    TestInstallation fInstallation;
    TAddressCollection fAddresses;
};

TEST_F(Offices, ComeFromTheParameterFile) {
    fInstallation.Set({"Adresser", "Dansk", "Kontorer", "3", "OffName"}, "Nord\\Syd");
    fInstallation.Set({"Adresser", "Dansk", "BrevhovedSkabelon"}, "C:\\Skabeloner\\Brev.dot");
    ASSERT_EQ(Build(), Error::None);

    const TAddresses& set = fAddresses.Sets().at(0);
    ASSERT_EQ(set.Offices.size(), 3u);
    EXPECT_EQ(set.Offices[0].Address3, "Telefon\vTelefax\vWebadresse");
    EXPECT_EQ(set.Offices[1].Name, "");
    EXPECT_EQ(set.Offices[2].Name, "Nord\\Syd");
    EXPECT_EQ(set.LetterHeadTemplate, fInstallation.Folder() / "Templates/Brev.dot");
    EXPECT_FALSE(set.DefaultForeign);
}

TEST_F(Offices, ComeFromAnAddressFileInEitherEncoding) {
    AddLanguage("Engelsk", "",
                "OffName9>før <Fil><Brand9>Revisor\r\nA/S</Brand9>\r\n"
                "<OffName2>Første</OffName2><OffName2>Ærø på tværs</OffName2>\n"
                "<Off1Addr2>Vej 1\\nK\xF8ge<brudt<Off2Addr2x>Boks 7<Off3Addr1>1234<Andet1>x"
                "<OffName300>x<OffName0>x<OffName99999999999>x<OffName4>aldrig lukket");
    ASSERT_EQ(Build(), Error::None);

    const TAddresses& set = fAddresses.Sets().at(1);
    EXPECT_TRUE(set.DefaultForeign);
    EXPECT_EQ(set.Brand, "Revisor\nA/S");
    ASSERT_EQ(set.Offices.size(), 2u);
    EXPECT_EQ(set.Offices[0].Address3, "1234");
    EXPECT_EQ(ToUtf8(set.Offices[1].Name), "Ærø på tværs");
    EXPECT_EQ(ToUtf8(set.Offices[1].Address1), "Vej 1\vKøge");
    EXPECT_EQ(set.Offices[1].Address2, "Boks 7");
}

TEST_F(Offices, AFaultyLanguageLeavesThoseBeforeIt) {
    AddLanguage("Tysk", "0", "");
    fInstallation.Set({"Adresser", "Tysk", "AdresseFilNavn"}, "");
    EXPECT_EQ(Build(), Error::FileNotFound);
    fInstallation.Set({"Adresser", "Tysk", "EksternAdresseFil"}, "0");
    fInstallation.Set({"Adresser", "Tysk", "Kontorer", "257", "OffName"}, "Berlin");
    EXPECT_EQ(Build(), Error::UnexpectedTag);
    fInstallation.Remove({"Adresser", "Tysk"}, "Kontorer");
    EXPECT_EQ(Build(), Error::TagNotFound);
    fInstallation.Set({"Adresser", "Tysk", "Kontorer", "1", "Telefon"}, "1");
    EXPECT_EQ(Build(), Error::UnexpectedTag);
    EXPECT_EQ(fAddresses.Sets().size(), 1u);

    fInstallation.Remove({}, "Adresser");
    EXPECT_EQ(Build(), Error::UnexpectedTag);
}

TEST_F(Offices, PrintOptionsPickTheSetByLanguageAndTheOfficeByNumber) {
    fInstallation.Remove({"Adresser"}, "Dansk");
    AddLanguage("dansk", "0", "");
    AddLanguage("Dansk", "0", "");
    AddLanguage("Engelsk", "1", "<Brand9>Firm<OffName2>London<");
    ASSERT_EQ(Build(), Error::None);

    TPrintOptions options;
    EXPECT_EQ(options.GetAddressSet(), nullptr);
    options.SetAddressCollection(fAddresses);
    EXPECT_EQ(options.GetAddressSet()->Language, "Dansk");
    TPrintOptions foreign;
    foreign.TextID = PrintLanguage::Foreign;
    options.CopySettings(foreign);
    EXPECT_EQ(options.GetAddressSet()->Language, "Engelsk");
    options.TextID = PrintLanguage{7};
    EXPECT_EQ(options.GetAddressSet()->Language, "dansk");

    const auto officeAt = [&](int set, int number) {
        options.OfficeLanguageID = set;
        options.OfficeID = number;
        const std::optional<OfficeAddress> office = options.GetOfficeAddress();
        return office ? office->Brand + ' ' + office->Name : "none";
    };
    EXPECT_EQ(officeAt(2, 2), "Firm London");
    for (const auto& [set, number] : {std::pair{2, 0}, {2, 3}, {3, 1}, {-1, 1}})
        EXPECT_EQ(officeAt(set, number), "none");
}

TEST(PrintOptions, LoadWhatIsStoredAndSaveAllUnderTheirNames) {
    MemorySettings stored;
    stored.WriteInteger(Settings::kOptionsKey, "TextID", 2);
    stored.WriteInteger(Settings::kOptionsKey, "Collate", 5);
    stored.WriteInteger(Settings::kOptionsKey, "ScaleToFit", 0);
    stored.WriteFloat(Settings::kOptionsKey, "LeftMargin", 12.5);
    stored.WriteString(Settings::kOptionsKey, "TopMargin", "7");
    TPrintOptions options;
    CheckedReading reading(stored);
    options.LoadFromRegistry(reading);
    EXPECT_EQ(stored.Get(Settings::kOptionsKey, "TopMargin"), MemorySettings::Value(20.0)) << "of another type";

    MemorySettings saved;
    options.SaveToRegistry(saved);
    const std::pair<const char*, int> integers[] = {{"NoteTarget", 3}, {"PrintType", 0},        {"TextID", 2},
                                                    {"OfficeID", 0},   {"OfficeLanguageID", 0}, {"Collate", 1},
                                                    {"ScaleToFit", 0}};
    for (const auto& [name, value] : integers)
        EXPECT_EQ(saved.Get(Settings::kOptionsKey, name), MemorySettings::Value(value)) << name;
    EXPECT_EQ(saved.Get(Settings::kOptionsKey, "LeftMargin"), MemorySettings::Value(12.5));
    for (const char* name : {"RightMargin", "TopMargin", "BottomMargin"}) {
        EXPECT_EQ(saved.Get(Settings::kOptionsKey, name), MemorySettings::Value(20.0)) << name;
    }
}

TEST(PrintOptions, AMarginOutOfRangeWhosePairIsThenTooWideIsNamedOnce) {
    RecordedMessages messages;
    MemorySettings stored;
    stored.WriteFloat(Settings::kOptionsKey, "LeftMargin", 5000);
    stored.WriteFloat(Settings::kOptionsKey, "RightMargin", 1450);
    TPrintOptions options;
    CheckedReading reading(stored);
    options.LoadFromRegistry(reading);
    reading.Report();
    EXPECT_EQ(std::pair(options.LeftMargin, options.RightMargin), std::pair(20.0, 20.0));
    EXPECT_THAT(
        messages.Texts(),
        testing::ElementsAre("Disse indstillinger kunne ikke bruges, og hver er sat tilbage til sin "
                             "standardværdi:\n"
                             "Udskriftsindstillinger, margener: Venstre (mm) (LeftMargin) har en ugyldig værdi\n"
                             "Udskriftsindstillinger, margener: Højre (mm) (RightMargin) har en ugyldig "
                             "værdi"_dk));
}

}  // namespace
}  // namespace tavolin
