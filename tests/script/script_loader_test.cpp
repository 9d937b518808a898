#include <gmock/gmock.h>

#include "mkyear/compile_year.h"
#include "script/script_bytes.h"
#include "support/errors.h"
#include "support/script_document.h"

namespace tavolin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// One of everything, written out by hand, so that the reader is held to the format and not merely to mkyear.
std::string HandWrittenScript() {
    const std::string sections = ScriptBytes(R"(
        E0 FA 'AAAB' F4 <Start> 0D 0A
        E2 E5 FA 'AAAA'
            E5 F4 <A> F1 '10' F5 FB '2' FA 'AAAK' FB '3' E7
            E5 F4 <Button.Ok> F2 '"Videre"' F5 E7
            E5 F4 <Svar> F2 '"Nej"' F5 E7
            E5 F4 <B> F0 <A> '*2' F5 FB '1' E7
        E3
        E2 E4 FA 'AAAB' E4 F4 <N> F1 '5' F5 E7 E3
        E2 '0' FA 'AAAB' E6 '0' F4 <Op> E7 E3
        E2 '1' FA 'AAAB' E6 '1' EA 'O' FA 'AAAA' EB E7 E3
        E2 '2' FA 'AAAC'
            E6 '2' F4 <Op> EA 'O' FA 'AAAB' EE 'c' F4 <N> EF EB E7
            E6 '2' F4 <Ned> 'O' FA 'AAAF'
                EE 'e' F4 <N> EF  EE 'f' FA 'AAAG' EF  EE 'd' F4 <N> FA 'AAAC' EF  EE 'l' F1 '7' F5 EF  EE 'h' EF
            EB E7
        E3
        E2 '3' FA 'AAAC' E6 '3' F4 <Tom> E7  E6 '3' F4 <JaNej> EA 'x' FA 'AAAB' F3 'Ja' F5 F3 'Nej' F5 EB E7 E3
        E2 '3' FA 'AAAA' E3
        E2 '4' FA 'AAAB' E6 '4' F4 <Linie> EA '7' FA 'AAAB' F4 <Filer> EB E7 E3
        E2 '5' FA 'AAAB' E6 '5' F4 <Alle> E8 '4' F4 <Linie> E9 EC 'D' EE '5' EF ED EA 'B' FA 'AAAB' F4 <Side> EB E7 E3
        E2 '6' FA 'AAAB'
            E6 '6' F4 <Vis> EC 'E' F3 'Vis' F5 ED EC 'C' EE 'p' '5' F4 <Alle> EF ED EC 'L' FB 'V' ED
                EA 'O' FA 'AAAA' EB E7
        E3
        E2 '7' FA 'AAAB'
            E6 '7' F4 <Filer> EC 'E' F3 'Filer' F5 ED EC 'L' FB 'F' ED EA '6' FA 'AAAB' E8 '6' F4 <Vis> E9 EB E7
        E3
        E2 '8' FA 'AAAC'
            E6 '8' F4 <Ok> FB '1' EC 'C' EE 'q' 'B' F4 <Side> EF ED E7
            E6 '8' F4 <Nej> FB '3' EC 'E' F3 'Nej tak' F5 ED E7
        E3
        E2 '9' FA 'AAAB'
            E6 '9' F4 <Start> EC 'E' F3 'Velkommen' F5 ED EC 'F' FB 'B' FB 'C' ED EC 'G' FB '2' EC 'F' FB 'E' ED ED
                EC 'M' FA 'AAAD' FA 'AAAC' ED
                EA 'N' FA 'AAAB' F3 'Ja' F5 EB  EA 'N' FA 'AAAB' F3 'Nej' F5 EB
                EA '8' FA 'AAAC' E8 '8' F4 <Nej> E9 E8 '8' F4 <Ok> E9 EB E7
        E3
        E2 'B' FA 'AAAB')");
    return sections + ScriptBytes(R"(
        FA 'AAAB' F4 <Side> FA 'AABA' 0A
        E6 'B' F4 <Side> FA 'AAAB' FA 'AAAC' FA 'AAAD' FA 'AAAE' FA 'AADM' FA 'AAAK'
            E8 '0' F4 <Op> E9  E8 '4' F4 <Linie> E9  EC 'E' F3 'Side 1' F5 ED  EC 'M' FA 'AAAC' FA 'AAAB' ED
            EA 'A' FA 'AAAB'
                E6 'A' F4 <Svar> FA 'AAAF' FA 'AAAA' FA 'AAAD'
                    EC 'D' EE 's' EF F4 <N> 'f' F1 '6' F5 EE 't' EF ED  EC 'H' FB 'F' ED  EC 'F' FB 'A' ED
                    EC 'K' E8 '3' F4 <JaNej> E9 ED  EC 'J' ED  E8 '1' EA '9' FA 'AAAB' F4 <Start> EB E9 E7
            EB
            EA 'N' FA 'AAAB' F3 'Navn' F5 EB
        E7)");
}

TEST(ScriptLoader, ReadsVariablesAndProceduresOfAHandWrittenScript) {
    ScriptDocument document(HandWrittenScript());
    ASSERT_TRUE(document.Open());
    EXPECT_EQ(document.Get("A"), "10,000");
    EXPECT_EQ(document.Get("B"), "20,0");
    EXPECT_EQ(document.Get("N"), "6");
    EXPECT_EQ(document.RunProcedure(SymbolCode("Ned")), 7);
    EXPECT_EQ(document.Get("N"), "4");
    EXPECT_EQ(document.FindTextList(SymbolCode("Tom"))->Texts().GetCount(), 0u);

    // A reset takes constants only, and this script has a formula in its first section.
    EXPECT_EQ(Raised([&] { document.Reset(); }).Index(), Error::UnexpectedSymbol);
}

TEST(ScriptLoader, ReadsTheBoxOfAHandWrittenScript) {
    ScriptDocument document(HandWrittenScript());
    ASSERT_TRUE(document.Open());
    const EDialogBox& box = *document.Objects().DialogBoxes.Find(SymbolCode("Start"));
    EXPECT_EQ(box.Caption(), "Velkommen");
    EXPECT_THAT(box.Lines(), ElementsAre("", "", "   Ja", "   Nej"));
    EXPECT_EQ(box.Look().Colours, (ColourPair{1, 2}));
    EXPECT_EQ(box.Look().Frame, 2);
    EXPECT_EQ(box.Look().FrameColours, (ColourPair{4, 2}));
    EXPECT_EQ(box.DefaultSignal(), ButtonSignal::No);
    EXPECT_EQ(box.Button(ButtonSignal::Ok)->Caption(), "Videre");
    EXPECT_EQ(box.Button(ButtonSignal::No)->Caption(), "Nej tak");
    EXPECT_EQ(box.Button(ButtonSignal::Yes), nullptr);

    // Without a name table a code is called by its own bytes.
    EXPECT_TRUE(document.ShowStartBox());
    EXPECT_EQ(document.TakeRequests(), ScriptBytes("'box ' <Start> ', goto ' <Side>"));
}

TEST(ScriptLoader, ReadsTheFormAndMenuOfAHandWrittenScript) {
    ScriptDocument document(HandWrittenScript());
    ASSERT_TRUE(document.Open());
    const auto form = document.NewForm(SymbolCode("Side"));
    EXPECT_EQ(form->Title(), "Side 1");
    EXPECT_EQ(std::pair(form->Width(), form->Height()), std::pair(60, 10));
    EXPECT_THAT(form->Lines(), ElementsAre("", "  Navn"));

    EField& field = *form->Fields().at(0);
    EXPECT_EQ(std::tuple(field.Column(), field.Line(), field.Width()), std::tuple(7, 1, 3));
    EXPECT_EQ(field.GetSelectState(), SelectState::Input);
    EXPECT_EQ(field.Format().Kind, FieldKind::Text);
    EXPECT_TRUE(field.Format().Bold);
    EXPECT_FALSE(field.CheckInput("x").Accepted);
    EXPECT_TRUE(field.CheckInput("j").Accepted);
    EXPECT_EQ(document.Get("Svar"), "Ja");

    form->Activate();
    document.ExecuteMenuItem(*document.Objects().Menus.Find(SymbolCode("Filer")), 1);
    EXPECT_EQ(document.TakeRequests(), ScriptBytes("'menu ' <Filer> ', open ' <Side>"));
}

TEST(ScriptLoader, ACutScriptLoadsOrGivesAFormatError) {
    const std::string compiled = CompileYear("number Løn; form Side { \"Løn\" field Løn 9 9 }").Script;
    for (const std::string& whole : {HandWrittenScript(), compiled}) {
        int failures = 0;
        for (std::size_t length = 0; length <= whole.size(); ++length) {
            ScriptDocument document(whole.substr(0, length));
            const ETavoExcpt failure = Raised([&] {
                EXPECT_TRUE(document.Open());
                return document.NewForm(SymbolCode("Side"))->Name();
            });
            if (failure.Index() == Error::None) continue;
            ++failures;
            ASSERT_EQ(failure.Index(), Error::UnexpectedSymbol) << length;
            ASSERT_THAT(failure.what(), StartsWith("Formatfejl i scriptfil")) << length;
            ASSERT_LT(length, whole.size());
        }
        EXPECT_GT(failures, 100);
    }
}

TEST(ScriptLoader, ADamagedByteNeverCrashesOrHangs) {
    const std::string whole = HandWrittenScript();
    for (std::size_t position = 0; position < whole.size(); ++position) {
        for (const char damage : {'\0', 'P', '`', '\xE7', '\xEC', '\xF5'}) {
            std::string bytes = whole;
            bytes[position] = damage;
            ScriptDocument document(bytes);
            Raised([&] {
                if (!document.Open()) return;
                document.ShowStartBox();
                if (const auto form = document.NewPrintForm(SymbolCode("Side"))) form->Activate();
                document.Reset();
            });
        }
    }
}

TEST(ScriptLoader, FormPositionsStartOverAfterEachMebibyte) {
    const auto form = [](const std::string& name) {
        return ScriptBytes("E6 'B' F4 <" + name + "> FA 'AAAA' FA 'AAAA' FA 'AAAA' FA 'AAAA' FA 'AAAA' FA 'AAAA' E7");
    };
    std::string bytes = ScriptBytes("E2 'B' FA 'AAAD'");
    const std::size_t base = bytes.size();
    bytes += ScriptBytes("FA 'PPPA' F4 <Et> FA 'AABA' F4 <To> FA 'AACA' F4 <Tre> FA 'AADA'");
    for (const auto& [name, offset] : {std::pair("Et", 0xFFF00), {"To", 0x100100}, {"Tre", 0x100200}}) {
        bytes.resize(base + offset, '\xE1');
        bytes += form(name);
    }
    ScriptDocument document(bytes);
    ASSERT_TRUE(document.Open());
    for (const char* name : {"Et", "To", "Tre"}) EXPECT_EQ(document.NewForm(SymbolCode(name))->Id(), SymbolCode(name));
}

TEST(ScriptLoader, RefusesMalformedScripts) {
    const std::string one = " FA 'AAAB' ";
    const std::string procedure = "E2 '2'" + one + "E6 '2' F4 <P> ";
    const std::string item = "E2 '6'" + one + "E6 '6' F4 <I> EC 'E' F3 'i' F5 ED ";
    const std::string button = "E2 '8'" + one + "E6 '8' F4 <K> ";
    const struct {
        std::string Spelling;
        int Index;
        std::string Text;
    } cases[] = {
        {"E1", 15, "'Define sektion' mangler"},
        {"E2 '2'" + one + "E3 E1", 15, "'Form sektion' mangler"},
        {"E3", 15, "Uvented sektion"},
        {"E2 'A'" + one + "E3", 12, "Sektion  <0x41>"},
        {"E2 '2'" + one + "E3 E2 E5" + one + "E3", 15, "'Build' fase fejl"},
        {"E2 '2'" + one + "E6 '3'", 12, "Symbolet <0x32> var forventet"},
        {"E2 '2'" + one + "E7", 12, "Symbolet <0xE3> var forventet"},
        {"E2 E4" + one + "E4 F4 <A> F0 '1' F5 E7 E3", 15, "Ulovlig variabel type"},
        {"E2 E5" + one + "E5 F4 <A> F3 '1' F5 E7 E3", 15, "Ulovlig værdi type"_dk},
        {"E2 E5" + one + "E5 F4 <A> F1 '1' F5 EC E7 E3", 15, "Ulovlig værdi type"_dk},
        {"E2 E5" + one + "E5 F4 <A> F0 '1' F5" + one + "E7 E3", 12, "Symbolet <0xE7> var forventet"},
        {"E2 E5" + one + "E5 F4 <A> F4 <B> E7 E3", 15, "Alias called!"},
        {"E2 E5" + one + "E5 F4 <A> F0 '1+*' F5 E7 E3", 5, "Variabel <0x414141C1>\nArgument <1+*>"},
        {"E2 '0'" + one + "E6 '0' E7 E6 '0' E7 E3", 16, "To definitioner af 'initProc'"},
        {procedure + "EA '9'" + one + "EB E7 E3", 15, "Meningsløs handling"_dk},
        {procedure + "'O'" + one + "EE 'z' EF EB E7 E3", 12, "Obj.name <0x505050D0>"},
        {procedure + "'O'" + one + "EE 'e' F0 F5 EF EB E7 E3", 15, "Obj.name <IfCmd>\nIngen 'If' betingelse"},
        {item + "EC 'C' EE 'c' EF ED EC 'C' EE 'd' EF ED E7 E3", 16, "'event' er allerede defineret"},
        {item + "EC 'C' EE 'e' EF ED E7 E3", 12, "Obj.name <"},
        {item + "EC 'D' EE 't' EF ED E7 E3", 19, "Ugyldig 'select' kommando"},
        {button + "FB '4' E7 E3", 15, "Ulovligt 'Dialog button signal'"},
        {button + "FB '/' E7 E3", 15, "Ulovligt 'Dialog button signal'"},
        {"E2 '9'" + one + "E6 '9' F4 <K> E7 E3", 15, "Ulovlig default trykknap"},
    };
    for (const auto& [spelling, index, text] : cases) {
        ScriptDocument document(ScriptBytes(spelling + kEmptyDirectory));
        const ETavoExcpt failure = Raised([&] { return document.Open(); });
        EXPECT_EQ(failure.Index(), Error{index}) << spelling;
        EXPECT_THAT(failure.what(), HasSubstr(text)) << spelling;
    }
}

TEST(ScriptLoader, RefusesUnsoundScripts) {
    std::string tooMany = "texts Lang {";
    for (int i = 0; i <= 2048; ++i) tooMany += " \"x\"";
    const struct {
        std::string Source;
        int Index;
        std::string_view Text;
    } cases[] = {
        {"text Save.Version = \"123\"", 15, "Ulovligt 'Save.Version' format"},
        {"text Load.Version = \"01,2\"", 15, "Ulovligt 'Load.Version' format"},
        {"text Load.Version", 15, "Ulovligt 'Load.Version' format"},
        {"text T; formula F = T * 2", 6, "Formatfejl i scriptfil"},
        {"box B { buttons Ukendt }", 15, "Ukendt trykknap"},
        {"button En ok; button To ok; box B { buttons En To }", 16, "Dobbelt definition af trykknap af samme type"},
        {"menu M \"m\" { Ukendt }", 15, "Ukendt menupunkt"},
        {"menu M \"m\" { menu M }", 15, "Ukendt undermenu"},
        {tooMany + " }", 2, "Obj.name <"},
    };
    for (const auto& [source, index, text] : cases) {
        const ETavoExcpt failure = Raised([&] { return ScriptDocument::FromSource(source); });
        EXPECT_EQ(failure.Index(), Error{index}) << source;
        EXPECT_THAT(failure.what(), HasSubstr(text)) << source;
    }
}

TEST(ScriptLoader, TakesTheSettingsFromTheFixedVariables) {
    const auto document = ScriptDocument::FromSource(R"(
        text Button.Cancel = "Fortryd"; text Button.Esc = "Esc"; text Date.Box = "Dato"
        text Form.Color.Fg = "RED+"; text SubForm.Color.Fg; formula Format.Dec = 1 + Et; number Et = 1
        text Load.Version = "01;02-03")");
    const FixedSettings& settings = document->Settings();
    EXPECT_THAT(settings.ButtonTexts, ElementsAre("Fortryd", "", "", ""));
    EXPECT_EQ(document->GetName(settings.DateBox), "Dato");
    EXPECT_EQ(settings.FormColours, (ColourPair{12, 1}));
    EXPECT_EQ(settings.SubFormColours, (ColourPair{14, 7}));
    EXPECT_EQ(settings.FormatDec, 2);
    EXPECT_EQ(settings.LoadVersion, "01+02+03");
    EXPECT_EQ(settings.SaveVersion, "00");
}

TEST(ScriptLoader, FailsWithoutAMessageForAnEmptyFormulaOrARefusingOwner) {
    ScriptDocument emptySet(ScriptBytes(
        std::string("E2 '2' FA 'AAAB' E6 '2' 'O' FA 'AAAB' EE 'b' F4 <A> F0 F5 EF EB E3") + kEmptyDirectory));
    EXPECT_FALSE(emptySet.Open());

    ScriptDocument refused(CompileYear("number N = 1; init { inc N }").Script);
    refused.InitSucceeds = false;
    EXPECT_FALSE(refused.Open());
    EXPECT_EQ(refused.Get("N"), "1");
}

}  // namespace
}  // namespace tavolin
