#include "core/messages.h"

#include <gtest/gtest.h>

#include "core/encoding.h"
#include "support/recorded_messages.h"

namespace tavolin {
namespace {

TEST(ErrorTable, SomeOutcomesAreNoFailures) {
    EXPECT_EQ(TErrorTable::GetError(Error::InteractiveDenied).Code, 0x8004023B);
    EXPECT_FALSE(TErrorTable::GetError(Error::Write).Success());
    for (const Error index : {Error::None, Error::ProcedureNotFound, Error::PrintCancelled, Error::Cancelled}) {
        EXPECT_TRUE(TErrorTable::GetError(index).Success());
    }
    EXPECT_EQ(TErrorTable::Message(Error::PeriodNotCovered), "Den angivne periode dækkes ikke af dokumentet"_dk);
    EXPECT_EQ(TErrorTable::FindMessage(Error{80}), "Ugyldig fejlkode");
    EXPECT_EQ(TErrorTable::Message(Error{-5}), "Microsoft COM kommunikationsfejl");
}

TEST(ErrorBox, JoinsItsPartsAndCutsALongText) {
    RecordedMessages messages;
    ShowErrorBox(Error::None, "Tekst");
    ShowErrorBox(Error::Write, "", "TTavoDoc::DoSaveDoc", true);
    ShowErrorBox(Error::Unspecified, std::string(1500, 'x'), "Navn");

    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"Tekst", "Skrivefejl på disk\nTTavoDoc::DoSaveDoc måtte afbrydes"_dk,
                                        std::string(1020, 'x') + "\n\n"}));
    EXPECT_EQ(messages.Boxes[0].Caption, "Tavolin programfejl");
    EXPECT_EQ(messages.Boxes[1].Caption, "Tavolin bør afsluttes"_dk);
}

TEST(Guard, ShowsEveryKindOfException) {
    RecordedMessages messages;
    EXPECT_TRUE(Guarded("Klik", [] {}));
    EXPECT_FALSE(Guarded("Klik", [] { throw ETavoExcpt(Error::Printing, "Side 2", "Udskriv"); }));
    Guarded("Klik", [] { throw std::bad_alloc(); });
    Guarded("Klik", [] { throw std::runtime_error("Årsag"); });
    Guarded("Klik", [] { throw 1; });

    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{
                                    "Side 2\nFejl under udskrivning\nUdskriv måtte afbrydes"_dk,
                                    "0\nIntern Tavolin programfejl: RAM-hukommelsen er opbrugt\nKlik måtte afbrydes"_dk,
                                    "Årsag\nUspecificeret intern Tavolin programfejl\nKlik måtte afbrydes"_dk,
                                    "Uventet fejl\nUspecificeret intern Tavolin programfejl\nKlik måtte afbrydes"_dk}));
    EXPECT_EQ(messages.Beeps, 0);
}

TEST(Guard, ShowsAPlainFailureAloneAndNotAsAFault) {
    RecordedMessages messages;
    EXPECT_FALSE(Guarded("Klik", [] { throw EPlainFailure(Error::Write, "Ikke gemt\nHansen.tvk: Disken er fuld"); }));
    ASSERT_EQ(messages.Boxes.size(), 1U);
    EXPECT_EQ(messages.Boxes[0].Text, "Ikke gemt\nHansen.tvk: Disken er fuld");
    EXPECT_EQ(messages.Boxes[0].Caption, "Tavolin");
    EXPECT_EQ(messages.Boxes[0].Icon, MessageIcon::None);
    EXPECT_EQ(messages.Beeps, 1) << "as every expected failure";
}

}  // namespace
}  // namespace tavolin
