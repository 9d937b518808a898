#include "evaluation.h"
#include "support/errors.h"

namespace tavolin {
namespace {

class Letter : public Evaluation {
protected:
    /// The number of letters that the script is told, and the address of the present one.
    std::string Address(std::string_view recipientCode) {
        Context().Reset(fRange);
        EXPECT_EQ(Expand(recipientCode), Texts{});
        EXPECT_EQ(Show("BrevNummer"), std::to_string(fLetterNumber));
        return Show("BrevAntal") + ' ' + ToUtf8(Context().LetterInfo().GetAddressLines(fLetterNumber));
    }
};

TEST_F(Letter, SpousesAtOneAddressShareALetter) {
    fDocument.SetText("ÆF.Gade", "Gade ");
    EXPECT_EQ(Context().LetterInfo().GetAddressLines(kMainPersonLetter), "");
    EXPECT_EQ(Address("a"), "1 Søren\nÅse\nGade\nBy");
}

TEST_F(Letter, SpousesAtTwoAddressesGetALetterEach) {
    fDocument.SetText("ÆF.By", "Århus");
    EXPECT_EQ(Address("A"), "2 Søren\nGade\nBy");
    fLetterNumber = kSpouseLetter;
    EXPECT_EQ(Address("A"), "2 Åse\nGade\nÅrhus");

    EXPECT_EQ(Address("AB"), "1 SlutKomForNavn\nSlutKomNavn\nSlutKomGade\nSlutKomBy");
    fDocument.SetText("ÆF.SlutKomNavn", "Aarhus");
    EXPECT_EQ(Address("B"), "2 SlutKomForNavn\nAarhus\nSlutKomGade\nSlutKomBy");
    fDocument.Remove("ÆF.SlutKomBy");
    EXPECT_EQ(Address("B"), "2 ");
}

TEST_F(Letter, ASingleClientGetsOneWhateverTheSpousesFieldsHold) {
    fDocument.SetNumber("P23.Ugift", 1);
    fDocument.SetText("ÆF.By", "Århus");
    EXPECT_EQ(Address("A"), "1 Søren\nGade\nBy");
}

TEST_F(Letter, AVariableThatCannotBeReadIsNamed) {
    const auto failure = [&] { return Describe(Raised([&] { return TLetterInfo(fDocument); })); };
    fDocument.Remove("V4.Æ");
    EXPECT_EQ(failure(), "7 TLetterInfo::TLetterInfo: Intern Tavolin programfejl: Variabel ikke defineret: V4.Æ");
    fDocument.SetText("Ejendom.HP.Andel3", "halv");
    EXPECT_EQ(failure(), "1 TLetterInfo::TLetterInfo: Uspecificeret intern Tavolin programfejl: Ejendom.HP.Andel3");
}

TEST_F(Letter, ItsNotesAreThoseOfTheCaseAndOfItsRecipients) {
    fDocument.SetTable(R"(
        key Sag art=Rente ej=Sag
        key P1 art=Rente ej=Person ejnr=1
        key P2 art=Rente ej=Person ejnr=2
        key E1 art=Rente ej=Ejendom ejnr=1
        key E2 art=Rente ej=Ejendom ejnr=2
        key E3 art=Rente ej=Ejendom ejnr=3
        key V1 art=Rente ej=Virksomhed ejnr=1
        key Intern art=Rente ej=Sag ejnr=9
        key Anden art=Bonus ej=Sag)");
    std::string records = "NOTE\tIntern\tI\tIntern\t\n";
    for (const std::string name : {"Sag", "P1", "P2", "E1", "E2", "E3", "V1", "Anden"}) {
        records += "NOTE\t" + name + "\tCIT\t" + name + "\t\n";
    }
    StartNotes(records);
    fDocument.SetNumber("Ejendom.HP.Andel1", -1);
    fDocument.SetNumber("Ejendom.HP.Andel2", 50);
    fDocument.SetNumber("Ejendom.ÆF.Andel3", 50);
    fDocument.SetNumber("V1.Æ", 1);
    const auto letterNotes = [&] {
        Address("A");
        return Expand("V;art=Rente", {});
    };

    EXPECT_EQ(letterNotes(), (Texts{"Sag", "P1", "P2", "V1", "E2", "E3"}));
    fDocument.SetText("ÆF.By", "Århus");
    EXPECT_EQ(letterNotes(), (Texts{"Sag", "P1", "E2"}));
    fLetterNumber = kSpouseLetter;
    EXPECT_EQ(letterNotes(), (Texts{"Sag", "P2", "V1", "E3"}));
    fLetterNumber = kMainPersonLetter;
    fDocument.SetNumber("P23.Ugift", 1);
    EXPECT_EQ(letterNotes(), (Texts{"Sag", "P1", "E2"}));
}

}  // namespace
}  // namespace tavolin
