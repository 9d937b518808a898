#include "eval/value_chain.h"
#include "evaluation.h"

namespace tavolin {
namespace {

class Value : public Evaluation {
protected:
    /// The name of the note that reading an operand leaves pending.
    std::string NoteOf(std::string_view operand) {
        TValuex value(Context());
        value.GetVar(operand);
        return value.PendingNote() ? value.PendingNote()->VarName : "none";
    }
};

TEST_F(Value, AppendsOnlyToASingleLine) {
    TValuex value(Context());
    std::string buffer;
    value.FlushLine(buffer);
    EXPECT_EQ(value.Lines().size(), 0u);

    std::string_view text = "ab#X";
    buffer = value.CopyUntilLead(text);
    value.FlushLine(buffer);
    value.DoAdd("cd", AddMode::Append);
    value.DoAdd("e", AddMode::NewLine);
    value.DoAdd("f", AddMode::Append);
    EXPECT_EQ(TextsOf(value.Lines()), (Texts{"abcd", "e", "f"}));
    EXPECT_EQ(value.MaxLineLength(), 4);
    EXPECT_EQ(text, "#X");
    EXPECT_EQ(buffer, "");
}

TEST_F(Value, ClearForgetsTheLinesAndTheFormatButNotTheLayout) {
    fRange.Periods[1].SetNumber("A", 1);
    TValuex value(Context(), {.LineWidth = 80});
    ASSERT_EQ(Expand(value, "X;navn=A#F1#D2"), Texts{"1,00"});
    value.Clear();
    fDocument.SetNumber("A", 2);
    EXPECT_EQ(Expand(value, "X;navn=A"), Texts{"2"});
    EXPECT_EQ(value.Layout().LineWidth, 80);
}

TEST_F(Value, ThePrintoutCollectsOneNoteForEachVariableAndDocument) {
    for (FakeDocument& period : fRange.Periods) {
        for (const char* name : {"A", "EG.A", "B", "Plain"}) period.SetNumber(name, 1);
    }
    StartNotes("NOTE\tA\tCIT\ta\t\nNOTE\tB\tCIT\tb\t\n");
    EXPECT_EQ(NoteOf("(Plain + B + A)"), "B");
    EXPECT_EQ(NoteOf("B"), "B");
    EXPECT_EQ(NoteOf("B#F1"), "B");
    EXPECT_EQ(NoteOf("EG.A"), "EG.A");
    Texts collected;
    for (const TNoteInfo& note : Context().Notes())
        collected.push_back(note.VarName + std::to_string(note.DocumentKey));
    EXPECT_EQ(collected, (Texts{"B-1", "B1", "EG.A-1"}));

    Context().SuppressNotes(true);
    EXPECT_EQ(NoteOf("A"), "none");
    Context().Reset(fRange);
    EXPECT_TRUE(Context().Notes().empty());
    EXPECT_EQ(NoteOf("A"), "A");
    fDocument.Options.NoteTarget = NoteAudience::NoNotes;
    EXPECT_EQ(NoteOf("A"), "none");
}

TEST_F(Value, TheNextLineTakesThePendingNote) {
    StartNotes("NOTE\tA\tCIT\ta\t\n");
    std::vector chain(2, TValuex(Context()));
    chain[0].DoAdd("plain", AddMode::Append);
    EXPECT_EQ(FirstNoteInChain(chain), nullptr);

    chain[1].Format().Key = 1;
    chain[1].CheckNote("A");
    chain[1].DoAdd("noted", AddMode::Append);
    chain[1].DoAdd("plain", AddMode::NewLine);
    EXPECT_EQ(chain[1].Lines().back().ColumnInfo, nullptr);
    EXPECT_EQ(FirstNoteInChain(chain), &Context().Notes().at(0));
    EXPECT_EQ(FindByKey(chain, 1), &chain[1]);
    EXPECT_EQ(FindByKey(chain, 0), nullptr);
}

TEST_F(Value, APrintoutWithoutNotesStartsAnInternalReport) {
    EXPECT_EQ(Context().InitNoteReport(), Error::NoteServer);
    StartNotes("NOTE\tClient\tC\tc\t\nNOTE\tInternal\tI\ti\t\n");
    ASSERT_EQ(Context().InitNoteReport(), Error::None);
    EXPECT_EQ(fDocument.Notes->GetRepNoteVariableList(), Texts{"Client"});
    fDocument.Options.NoteTarget = NoteAudience::NoNotes;
    ASSERT_EQ(Context().InitNoteReport(), Error::None);
    EXPECT_EQ(fDocument.Notes->GetRepNoteVariableList(), Texts{"Internal"});
}

TEST_F(Value, TaxLiabilityIsFoundByTheOwnerAndElseByTheName) {
    fDocument.SetTable(R"(
        key HP.Rente art=Rente ej=Person ejnr=2
        key Pligt2 art=SkPligt ej=Person ejnr=2 pt=Person blt=Periode vt=31 bt=Ordning)");
    fDocument.SetText("Pligt2", "begrænset");
    fDocument.SetText("HP.SkPligt", "fuld");
    fDocument.SetNumber("HP.Rente", 1);
    fRange.Periods[1].SetText("ÆF.SkPligt", "ingen");

    TValuex value(Context());
    value.JResult().LiabilityWanted = true;
    Expand(value, "X;navn=-HP.Rente");
    EXPECT_EQ(value.JResult().LiabilityText, "begrænset"_dk);
    EXPECT_EQ(value.GetSkPligt(nullptr, "EG.HP.Navn"), "fuld");
    EXPECT_EQ(value.GetSkPligt(nullptr, "Kommune"), "");
    EXPECT_EQ(value.GetSkPligt(nullptr, "ÆF.Navn"_dk), "");
    value.Format().Key = 1;
    EXPECT_EQ(value.GetSkPligt(nullptr, "ÆF.Navn"_dk), "ingen");
}

}  // namespace
}  // namespace tavolin
