#include "office/word/letter_head/letter_head.h"

#include <gmock/gmock.h>

#include "core/files/paths.h"
#include "office/word/docx/custom_properties.h"
#include "office/word/template_reader.h"
#include "platform/qt_desktop.h"
#include "support/compound_file_builder.h"
#include "support/docx_builder.h"
#include "support/docx_checks.h"
#include "support/errors.h"
#include "support/fake_desktop.h"
#include "support/test_files.h"
#include "support/test_installation.h"

namespace tavolin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kSectionBreak = ParagraphXml("<w:pPr><w:sectPr/></w:pPr>");

std::string ReadClient(std::string_view name) {
    const std::map<std::string_view, std::string> values = {
        {"HP.Navn", "Bo \"Lille\" Bæk"_dk}, {"HP.Lbnr", "010170-1235"}, {"ÆF.Navn"_dk, "Åse"_dk},
        {"ÆF.Lbnr"_dk, "020272-2346"},      {"KlSpec.Preparer", "Ib"},
    };
    return values.at(name);
}

class LetterHeads : public testing::Test {
protected:
    LetterHeads() {
        fInstallation.Set({"Adresser", "Dansk", "BasisSkabelon"}, "Rapport.dotx");
        fInstallation.Set({"Adresser", "Dansk", "BrevhovedSkabelon"}, "Brev.dotx");
        EXPECT_EQ(fAddresses.Build(fInstallation.Parameters()), Error::None);
        fOptions.SetAddressCollection(fAddresses);
    }

    std::filesystem::path Template(const char* name) const { return fInstallation.Folder() / "Templates" / name; }

    void Wrap(WordDocument& document, std::optional<std::string> recipient, Household household = Household::Couple) {
        const auto texts =
            MakeLetterHeadTexts(ReadClient, household, fOptions, "Opgørelse"_dk, TDateValue::FromParts(2024, 3, 5));
        InsertHeadFoot(document, {texts, std::move(recipient)}, fOptions, fTemplates);
    }

    TestInstallation fInstallation;
    TAddressCollection fAddresses;
    TPrintOptions fOptions;
    QtDesktop fDesktop;
    TemplateReader fTemplates{fDesktop};
};

TEST_F(LetterHeads, ALetterPrintsWithItsAddressAndTexts) {
    std::string sets;
    for (const char* name : {"CoName", "RepSubTitle", "Off3Addr", "FromName"})
        sets += FieldXml(std::string("SET   ") + name + " \"gammel\"", "gammel");
    DocxBuilder(ParagraphXml(sets) + ParagraphXml(BookmarkXml(1, "Addressee")) +
                ParagraphXml(FieldXml("REF RepSubTitle", "x")) + ParagraphXml(BookmarkXml(2, "Text")) +
                ParagraphXml(FieldXml("DOCPROPERTY HVLManualDate", "x")) +
                ParagraphXml(BookmarkXml(3, "MorvWorksContent")) + ParagraphXml(FieldXml("REF FromName", "x")))
        .WithHeader(ParagraphXml(FieldXml("REF CoName", "x")))
        .WithHeader(
            ParagraphXml(FieldXml("REF Off3Addr", "x")) + ParagraphXml(FieldXml("DOCPROPERTY HVLRepSubTitle", "x")),
            "default", "footer")
        .Write(Template("Brev.dotx"));
    fOptions.OfficeID = 1;
    WordDocument letter = DocxBuilder(TextParagraphXml("Kære Bo")).WithHeader(TextParagraphXml("kladde")).Document();
    Wrap(letter, "Bo Bæk\nVej 1\n2100 København Ø"_dk);

    EXPECT_THAT(PrintedPages(letter),
                ElementsAre("Bo \"Lille\" Bæk og Åse\nBo Bæk\nVej 1\n2100 København Ø\n"
                            "CPR-nr. 010170-1235\nCPR-nr. 020272-2346\n5.marts.2024\nKære Bo\nIb\n"
                            "Telefon\nTelefax\nWebadresse\nCPR-nr. 010170-1235\nCPR-nr. 020272-2346"));
    EXPECT_EQ(Query(letter, "//w:instrText"), R"(SET CoName "Bo \"Lille\" Bæk og Åse")");
}

TEST_F(LetterHeads, AReportFollowsItsCoverAndGetsTheProperties) {
    DocxBuilder(ParagraphXml(BookmarkXml(1, "Text") + FieldXml("set OffName x", "x") + FieldXml("SET coname a", "a") +
                             FieldXml("SET CoName\"b\"", "b")) +
                TextParagraphXml("Forside") + kSectionBreak + "<w:p/>")
        .WithHeader(TextParagraphXml("Firma"))
        .Write(Template("Rapport.dotx"));
    WordDocument report = DocxBuilder(TextParagraphXml("Tal"))
                              .With("styles", StyleXml("H", "heading 1", "<w:pPr><w:pageBreakBefore/></w:pPr>"))
                              .Document();
    Wrap(report, std::nullopt, Household::Single);

    const WordDocument saved = Reopened(report);
    EXPECT_EQ(Outline(saved), "ab\nForside\n\nTal\n");
    EXPECT_EQ(Query(saved, "concat((//w:instrText)[1], (//w:instrText)[2], (//w:instrText)[3])"),
              R"(SET OffName "" SET coname a  SET CoName"b" )");
    EXPECT_EQ(Query(saved, "//w:pageBreakBefore/@w:val", "styles"), "0");
    const auto properties = CustomProperties(saved);
    EXPECT_EQ(properties.size(), 20U);
    EXPECT_EQ(properties.at("HVLCLIENT"), "Bo \"Lille\" Bæk");
    EXPECT_EQ(properties.at("HVLREPSUBTITLE"), "CPR-nr. 010170-1235");
    EXPECT_EQ(properties.at("HVLSUBJECT"), "Opgørelse");
    EXPECT_EQ(properties.at("HVLOFF1ADDR"), "");
}

TEST_F(LetterHeads, LaterSectionsShowTheModelsHeader) {
    const auto body = [] {
        return DocxBuilder(TextParagraphXml("a") + kSectionBreak + TextParagraphXml("b") + kSectionBreak +
                           TextParagraphXml("c"))
            .WithHeader(TextParagraphXml("sidste"))
            .Document();
    };
    const auto titlePages = [](WordDocument& document) {
        std::string flags;
        for (const DocxSection& section : document.Sections()) flags += section.Node().child("w:titlePg") ? '1' : '0';
        return flags;
    };

    WordDocument bare = body();
    Wrap(bare, "uden brevhoved");
    EXPECT_EQ(titlePages(bare), "011");
    EXPECT_EQ(Query(bare, "count(//w:headerReference)"), "0");
    EXPECT_TRUE(CustomProperties(bare).empty());

    DocxBuilder(TextParagraphXml("Brevhoved"))
        .WithHeader(TextParagraphXml("Logo"), "first")
        .WithHeader(TextParagraphXml("Side"))
        .Write(Template("Brev.dotx"));
    WordDocument letter = body();
    Wrap(letter, "med brevhoved");
    EXPECT_EQ(titlePages(letter), "101");
    EXPECT_THAT(PrintedPages(letter), ElementsAre("Logo\nBrevhoved\na", "Side\nb", "Logo\nc"));
}

TEST_F(LetterHeads, ADamagedOneIsAFailure) {
    WriteTestFile(Template("Rapport.dotx"), "PK\3\4 and no more");
    WordDocument report = DocxBuilder(TextParagraphXml("Tal")).Document();

    EXPECT_THROW(Wrap(report, std::nullopt), PackageError);
    EXPECT_EQ(Outline(report), "Tal\n");
}

TEST_F(LetterHeads, ALegacyTemplateIsToldByItsContentAndConvertedOnce) {
    struct Uninstallable : QtDesktop {
        bool Installed = true;
        Conversion Convert(const std::vector<std::filesystem::path>& files, std::string_view extension,
                           const std::filesystem::path& folder, const std::function<bool()>& keepWaiting) override {
            return Installed ? QtDesktop::Convert(files, extension, folder, keepWaiting) : Conversion::NoConverter;
        }
    } desktop;
    const auto file = WriteTestFile(Template("Gammel.docx"), R"({\rtf1\ansi K\'e6re #VHP.Navn#X\par})");
    TemplateReader templates(desktop);
    templates.Read(file);
    desktop.Installed = false;

    WordDocument document = templates.Read(file);
    EXPECT_EQ(Outline(Reopened(document)), "Kære #VHP.Navn#X\n");
    EXPECT_EQ(Raised([&] { return TemplateReader(desktop).Read(file); }).Index(), Error::Printing);
    EXPECT_EQ(Raised([&] { return templates.Read(Template("Borte.dotx")); }).Index(), Error::TemplateNotFound);
}

TEST_F(LetterHeads, ATemplateThatAPasswordProtectsIsToldFromALegacyOne) {
    struct Converting : FakeDesktop {
        Conversion Result;
        std::vector<std::filesystem::path> Handed;
        explicit Converting(Conversion result) : Result(result) {}
        Conversion Convert(const std::vector<std::filesystem::path>& files, std::string_view,
                           const std::filesystem::path&, const std::function<bool()>&) override {
            Handed.insert(Handed.end(), files.begin(), files.end());
            return Result;
        }
    } failing(Desktop::Conversion::Failed), done(Desktop::Conversion::Done);
    FakeDesktop without;
    const std::string locked = CompoundFile({u"\x05SummaryInformation", u"EncryptionInfo", u"EncryptedPackage"});
    const std::string capitals = CompoundFile({u"ENCRYPTIONINFO", u"ENCRYPTEDPACKAGE"});
    const std::string legacy = CompoundFile({u"WordDocument", u"\x05SummaryInformation", u"EncryptionInfo"});
    const struct {
        const std::string& Bytes;
        Desktop& Converter;
        std::string Message;
    } cases[] = {{locked, without, "Skabelonen er beskadiget eller beskyttet med en adgangskode"},
                 {locked, failing, "Skabelonen er beskadiget eller beskyttet med en adgangskode"},
                 {capitals, failing, "Skabelonen er beskadiget eller beskyttet med en adgangskode"},
                 // LibreOffice may take a protected package for a text and say that it converted it.
                 {capitals, done, "Skabelonen er beskadiget eller beskyttet med en adgangskode"},
                 {locked, done, "Skabelonen er beskadiget eller beskyttet med en adgangskode"},
                 {legacy, without, "LibreOffice blev ikke fundet"},
                 {legacy, failing, "LibreOffice kunne ikke omdanne skabelonen " + PathText(Template("Låst.docx"))}};
    for (const auto& each : cases) {
        const auto file = WriteTestFile(Template("Låst.docx"), each.Bytes);
        try {
            TemplateReader(each.Converter).Read(file);
            ADD_FAILURE() << "Read " << each.Message;
        } catch (const std::exception& failure) {
            EXPECT_EQ(failure.what(), each.Message);
        }
    }
    EXPECT_THAT(done.Handed, IsEmpty());
    EXPECT_EQ(failing.Handed.size(), 1);
}

}  // namespace
}  // namespace tavolin
