#include "form_fixture.h"
#include "forms/fields/field_scrolling.h"

namespace tavolin {
namespace {

constexpr std::string_view kYear = R"(
number Loen; number EG.Loen; number EG.EG.Loen; number Fradrag; number Tillaeg; number Kode; number Bilag
text Gift = "Nej"
formula Skat = Loen / 2
key Loen art=12 blt=Periode principal
texts JaNej { "Ja" "Nej" }
texts Koder { "Odense;461" "Vejle;630" "Aarhus;751" }
form Hoved " Indkomst " size 40 8 {
    "Skat"    field Skat 20 12 line 2
    "Løn"     field Loen 20 12 line 1 input exit { if Loen < 0; return 1; endif }
    "Fradrag" field Fradrag 20 12 input format "-"
    "Gift"    field Gift 20 4 input choices JaNej
    "Tillæg"  field Tillaeg 20 12 display when Gift ("Ja": input)
    "Kode"    field Kode 20 6 input choices Koder format "I"
    "Engangs" field EG.Loen 20 12 link Hoved
    "Bilag"   field Bilag 20 12 input format "A"
    "Rettet"  field EG.EG.Loen 20 12 input
}
)";

class Fields : public FormFixture {
protected:
    explicit Fields(const std::vector<std::string>& periodEnds = {}) {
        Start(kYear, periodEnds);
        Open();
    }

    bool Type(std::string_view name, std::string text) {
        TTavoField& field = Field(name);
        field.BeginEdit();
        field.Refresh();
        field.SetTypedText(std::move(text));
        return field.Commit();
    }

    /// A number that was never given shows blank, so that an empty entry leaves it so; once given, it empties to 0.
    void ExpectAnEmptyEntryToLeaveOnlyAValue(std::string_view name) {
        EXPECT_EQ(Field(name).GetDisplayText(), "");
        Open(FormKind::Print);
        EXPECT_EQ(Field(name).GetValueText(), "0") << "A printout counts it as 0";
        Open();
        EXPECT_TRUE(Type(name, ""));
        EXPECT_EQ(Get(name), "");
        EXPECT_FALSE(fDocument->IsModified());

        EXPECT_TRUE(Type(name, "365"));
        EXPECT_TRUE(Type(name, ""));
        EXPECT_EQ(Get(name), "0");
        EXPECT_EQ(Field(name).GetDisplayText(), "           0");
    }

    /// The fields that a refresh changes, each with T for its text and L for its look.
    std::vector<std::string> Refresh() {
        std::vector<std::string> changes;
        for (const auto& field : fForm->Fields()) {
            if (const FieldChange change = field->Refresh()) {
                changes.push_back(field->VariableName() + ":" + (change.Text ? "T" : "") + (change.Look ? "L" : ""));
            }
        }
        return changes;
    }
};

class FieldsWithPeriods : public Fields {
protected:
    FieldsWithPeriods() : Fields({"30.06.2023"}) {}
};

using testing::StrCaseEq;

TEST_F(Fields, ATypedValueIsStoredAndOnlyWhatFollowsChanges) {
    EXPECT_THAT(Refresh(), IsEmpty());
    FakeViewOf(*fDocument).Updates = 0;
    EXPECT_TRUE(Type("Loen", "1234568"));
    EXPECT_THAT(Refresh(), ElementsAre(StrCaseEq("Loen:TL"), StrCaseEq("Skat:T")));
    EXPECT_EQ(Field("Loen").Text(), "   1.234.568");
    EXPECT_EQ(Field("Skat").Text(), "     617.284");
    EXPECT_TRUE(fDocument->IsModified());
    EXPECT_EQ(FakeViewOf(*fDocument).Updates, 1);
    EXPECT_THAT(Refresh(), IsEmpty());
}

TEST_F(Fields, ANumberWithoutAValueIsBlank) {
    ExpectAnEmptyEntryToLeaveOnlyAValue("Loen");
}

TEST_F(Fields, ARefusedTextStaysThroughRefreshesAndLeavesTheVariable) {
    Set("Loen", "5");
    for (const char* text : {"-1", "abc"}) {
        EXPECT_FALSE(Type("Loen", text));
        Refresh();
        EXPECT_EQ(Field("Loen").Text(), text);
        EXPECT_TRUE(Field("Loen").IsEditing());
        EXPECT_EQ(Get("Loen"), "5");
    }
    EXPECT_FALSE(fDocument->IsModified());
}

TEST_F(Fields, ANegatedFieldIsEditedWithTheVariablesOwnSign) {
    Set("Fradrag", "5");
    TTavoField& field = Field("Fradrag");
    field.BeginEdit();
    field.Refresh();
    EXPECT_EQ(field.Text(), "+5");
    EXPECT_TRUE(field.Commit());
    EXPECT_TRUE(Type("Fradrag", "5"));
    EXPECT_FALSE(fDocument->IsModified());

    EXPECT_TRUE(Type("Fradrag", "7"));
    field.Refresh();
    EXPECT_EQ(Get("Fradrag"), "7");
    EXPECT_EQ(field.Text(), "          -7");
    EXPECT_EQ(field.Look().TextFont.TextColor, fScreenFonts.NegColor);

    // A zero is shown without a sign, and is edited so.
    Set("Fradrag", "0");
    fDocument->ClearModified();
    field.BeginEdit();
    field.Refresh();
    EXPECT_EQ(field.Text(), "0");
    EXPECT_TRUE(Type("Fradrag", "0"));
    EXPECT_FALSE(fDocument->IsModified());
}

TEST_F(Fields, AToggleSwitchesAndOtherFieldsFollowItsSelects) {
    EXPECT_EQ(Field("Tillaeg").ClickAction(), FieldAction::Refuse);
    Field("Gift").Toggle();
    EXPECT_THAT(Refresh(), ElementsAre(StrCaseEq("Gift:T"), StrCaseEq("Tillaeg:L")));
    EXPECT_EQ(Field("Tillaeg").Look().Role, StyleRole::FBG);
    EXPECT_FALSE(Field("Tillaeg").Look().ReadOnly);
    Field("Gift").Toggle();
    EXPECT_EQ(Get("Gift"), "Nej");
}

TEST_F(Fields, AChoiceStoresItsValueColumn) {
    EXPECT_TRUE(Field("Kode").StoreText("630"));
    EXPECT_EQ(Field("Kode").GetDisplayText(), "   630..");
}

TEST_F(Fields, EachKindHasItsLookAndItsActions) {
    using enum FieldAction;
    const auto expect = [&](const char* name, StyleRole role, FieldMarker marker, FieldAction click, FieldAction key) {
        const TTavoField& field = Field(name);
        EXPECT_EQ(std::tuple(field.Look().Role, field.Look().Marker, field.ClickAction(), field.KeyAction()),
                  std::tuple(role, marker, click, key))
            << name;
    };
    expect("Loen", StyleRole::FBG, FieldMarker::Underline, Edit, Edit);
    expect("Skat", StyleRole::RO, FieldMarker::None, Refuse, Ignore);
    expect("Gift", StyleRole::TOG, FieldMarker::Underline, Edit, Toggle);
    expect("Kode", StyleRole::CHL, FieldMarker::None, ChoiceList, ChoiceList);
    expect("EG.Loen", StyleRole::SF, FieldMarker::Bracket, OpenLink, OpenLink);
    expect("Bilag", StyleRole::FBG, FieldMarker::Underline, InsertNote, InsertNote);

    ImportTestNotes(*fDocument, "NOTE\tLoen\tCIT\t\t\nLINE\ta\t1,00\t\t\t00\nNOTE\tFradrag\tCIT\ttekst\t\n");
    Refresh();
    expect("Loen", StyleRole::NO, FieldMarker::None, InsertNote, InsertNote);
    expect("EG.Loen", StyleRole::NO, FieldMarker::None, OpenLink, InsertNote);
    expect("EG.EG.Loen", StyleRole::NO, FieldMarker::None, InsertNote, InsertNote);
    expect("Fradrag", StyleRole::NO, FieldMarker::None, Edit, Edit);
}

TEST_F(Fields, NothingIsStoredFromAViewOnlyFormOrAfterTheDocumentHasClosed) {
    Open(FormKind::ViewOnly);
    EXPECT_TRUE(Type("Loen", "1"));
    Field("Gift").Toggle();

    Open();
    fDocument->FreeDoc();
    EXPECT_TRUE(Type("Loen", "1"));
    EXPECT_FALSE(fDocument->IsModified());
}

TEST_F(Fields, TheViewScrollsJustFarEnough) {
    TTavoField& field = Field("Loen");
    field.SetPixelRect({100, 200, 160, 220});
    EXPECT_EQ(ScrolledToField(field, {0, 0, 300, 100}), (Rect{0, 120, 300, 220}));
    EXPECT_EQ(ScrolledToField(field, {0, 300, 50, 400}), (Rect{100, 200, 150, 300}));
    EXPECT_TRUE(IsInsideRect(field, field.GetPixelRect()));
    EXPECT_FALSE(IsInsideRect(field, {0, 0, 300, 210}));
    EXPECT_TRUE(IntersectsRect(field, {0, 0, 300, 210}));
}

TEST_F(FieldsWithPeriods, ANumberWithoutAValueIsBlank) {
    ExpectAnEmptyEntryToLeaveOnlyAValue("Loen");
}

TEST_F(FieldsWithPeriods, AValueReachesThePeriodsAndTheCaptionHasTheirDates) {
    EXPECT_TRUE(Type("Loen", "365"));
    EXPECT_EQ(fDocument->Periods().front()->GetVarText("Loen"), "181");
    EXPECT_EQ(Field("Loen").GetValueText(), "365");
    EXPECT_EQ(fForm->GetCaption(), "(Uden navn)   Indkomst  01.01.2023 - 31.12.2023");
}

}  // namespace
}  // namespace tavolin
