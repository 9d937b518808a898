#include "eval/jcode/j_code.h"

#include "config/variables/key_names.h"
#include "evaluation.h"

namespace tavolin {
namespace {

class JCodes : public Evaluation {
protected:
    JCodes() {
        fDocument.SetTable(R"(
            key C art=Løn ej=Person ejnr=2 blt=Primo
            key A art=Løn ej=Person ejnr=1 blt=Engangs
            key B art=Løn ej=Person ejnr=1 blt=Periode
            key D art=Rente ej=Sag)");
        fDocument.SetNumber("A", 12);
        fDocument.SetNumber("B", -34);
        fDocument.SetNumber("C", 56);
        fDocument.SetNumber("D", 0);
        fDocument.Lists = {{"L", {"A", "-B", "+C"}}, {"Tom", {}}};
    }
};

TEST_F(JCodes, OptionsAndParametersAreReadUpToALeadOutsideQuotes) {
    std::string_view text = "xRnOsCP(5,40)(,)e;(navn=A;tot=T1);;(list=-L);head='#1 (a';tot=T;def= d;(navn=B#F1";
    const JCode code = ReadJCode(text, Context());
    EXPECT_EQ(text, "#F1");
    EXPECT_EQ(code.Kind, JKind::Subtotals);
    EXPECT_EQ(code.Flags, 0x57);
    EXPECT_THAT(std::span(code.Pairs).first(3),
                testing::ElementsAre(testing::FieldsAre(5, 40), testing::FieldsAre(0, 0), testing::FieldsAre(-1, -1)));
    EXPECT_THAT(code.Groups, testing::ElementsAre(testing::FieldsAre(Texts{"A"}, "T1"),
                                                  testing::FieldsAre(Texts{"-A", "B", "-C"}, "")));
    EXPECT_EQ((Texts{code.Head, code.Outer.Total, code.Default}), (Texts{"#1 (a", "T", " d"}));

    text = "X;art=Rente;ej=Sag;ejnr=3;vt=Bank;blt=Primo;pt=Udlejning;lmp=Credit;bt=Land";
    EXPECT_EQ(ReadJCode(text, Context()).Key, (VarKey{ArtIndex("Rente"), KeyEj::Sag, 3, KeyPt::Udlejning, KeyBlt::Primo,
                                                      VtIndex("Bank"), KeyLmp::Credit, BtIndex("Land")}));
}

TEST_F(JCodes, AnUnreadableOneIsReportedWithTheTextAfterIt) {
    const std::string longest = "X;navn=A;def=" + std::string(127, 'd');
    for (const std::string& code : Texts{"", "X;Navn=A", "X;navn", "X;ej=person", "X;ejnr=-2", longest + 'd'}) {
        EXPECT_EQ(Expand(code + "#X"), Texts{"33 TValue::ProcessJCode: Ugyldigt format i parameterangivelse: #X"});
    }
    EXPECT_EQ(Expand(longest + std::string(510 - longest.size(), ';') + "#X"), Texts{"12"});
    EXPECT_EQ(Expand(longest + std::string(511 - longest.size(), ';') + "#X"),
              Texts{"33 TValue::ProcessJCode: Ugyldigt format i parameterangivelse: ;#X"});
}

TEST_F(JCodes, OtherFaultsHaveMessagesOfTheirOwn) {
    std::string tooManyPairs = "XP";
    for (int i = 0; i < 26; ++i) tooManyPairs += "(1,2)";
    const std::pair<std::string, std::string> cases[] = {
        {"Xq", "35 GetRecWhich: Ukendt kode: #Jq"},
        {tooManyPairs, "35 GetRecWhich: Ukendt kode: #J("},
        {"YP(5;40)", "33 GetRecWhich: JYP(5;40): ',' forventet! i 'P' kode"},
        {"YP(5,40", "33 GetRecWhich: JYP(5,40: ')' forventet! i 'P' kode"},
        {"X;tot=Sum (kr)", "35 ExtractVarParams: Paranteser udenfor '[JR' kode"},
        {"R;(navn=A;(navn=B))", "35 ExtractVarParams: Nestede venstreparanteser i '[JR' kode"},
        {"R;(navn=A);tot=T)", "35 ExtractVarParams: Højreparantes uden venstreparantes i '[JR' kode"},
        {"R;(navn=A;head=H)", "35 ExtractVarParams: 'head' i subtotal"},
        {"X;list=-Ukendt", "33 ExtractVarParams: Listen Ukendt findes ikke"},
        {"X;list=Tom", "33 ExtractVarParams: Listen Tom er tom"},
        {"Y;navn=A#D2", "33 TValue::GetVarFormat: Formatkoder efter et variabelnavn der er brugt som argument"},
        {"V;navn=A", "33 TValue::ProcessJCode: Der kan ikke laves brevnoter ud fra et variabelnavn"},
        {"E", "33 TValue::ProcessJCode: Ugyldig eller udefineret brevmodtager"},
        {"X;navn=-Q", "7 TParserInfo::ProcessParms: Værdien af variablen Q kunne ikke findes (fejlkode 7)"},
    };
    for (const auto& [code, error] : cases) EXPECT_EQ(Expand(code), Texts{error}) << code;
}

TEST_F(JCodes, XJoinsValuesAndWGivesEachALine) {
    fDocument.SetNumber("Tom", std::nullopt);
    const std::pair<const char*, Texts> cases[] = {
        {"X", {"12-34560"}},
        {"W;art=Løn", {"12", "-34", "56"}},
        {"W;art=Løn;ejnr=1#D1", {"12,0", "-34,0"}},
        {"W;ej=Sag;ejnr=alle", {"0"}},
        {"W;art=Bonus", {}},
        {"W;list=L;art=Rente", {"12"}},
        {"X;navn=-A", {"-12"}},
        {"X;navn=-B", {"+34"}},
        {"X;navn=-D#D2", {"0,00"}},
        {"X;navn=-Tom", {""}},
    };
    for (const auto& [code, lines] : cases) {
        EXPECT_EQ(Expand(code), lines) << code;
        EXPECT_EQ(Expand(code, {.Tabs = false}), lines) << code;
    }
}

TEST_F(JCodes, TheFirstValueJoinsTheCallersLineAndWrapsOnlyWithoutTabs) {
    TValuex value(Context());
    value.DoAdd("Løn: "_dk, AddMode::Append);
    EXPECT_EQ(Expand(value, "WE;art=Løn;ejnr=1;head=H"), (Texts{"Løn: 12", "-34"}));
    EXPECT_TRUE(value.JResult().OwnLines);
    EXPECT_EQ(value.JResult().HeadText, "H");
    Expand(value, "X;navn=A");
    EXPECT_FALSE(value.JResult().OwnLines);
    EXPECT_EQ(value.JResult().HeadText, "");

    fDocument.SetText("T", "aaaa bbbb cccc");
    EXPECT_EQ(Expand("X;navn=T", {.LineWidth = 10}), (Texts{"aaaa", "bbbb cccc"}));
    EXPECT_EQ(Expand("X;navn=T", {.LineWidth = 10, .Tabs = true}), Texts{"aaaa bbbb cccc"});
}

TEST_F(JCodes, ASingleClientsSpouseIsListedOnlyByName) {
    fDocument.SetNumber("P23.Ugift", 1);
    EXPECT_EQ(Expand("W;art=Løn"), (Texts{"12", "-34"}));
    EXPECT_EQ(Expand("W;navn=C"), Texts{"56"});
}

TEST_F(JCodes, AOneOffAmountCarriesTheNoteOfItsPeriodsAmount) {
    StartNotes("NOTE\tB\tCIT\tb\t\n");
    const auto notesOfLines = [&] {
        TValuex value(Context(), {.Tabs = true});
        Expand(value, "W;art=Løn");
        Texts names;
        for (const OutputLine& line : value.Lines())
            names.push_back(line.ColumnInfo ? line.ColumnInfo->Note()->VarName : "");
        return names;
    };
    EXPECT_EQ(notesOfLines(), (Texts{"B", "B", ""}));
    fDocument.Options.NoteTarget = NoteAudience::NoNotes;
    EXPECT_EQ(notesOfLines(), (Texts{"", "", ""}));
}

}  // namespace
}  // namespace tavolin
