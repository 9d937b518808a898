#include <gmock/gmock.h>

#include "core/files/write_file.h"
#include "script/script_bytes.h"
#include "support/errors.h"
#include "support/script_document.h"
#include "support/test_files.h"

namespace tavolin {
namespace {

std::int64_t Load(ScriptDocument& document, std::string bytes) {
    ScriptInMemory block(std::move(bytes));
    return document.LoadValues(block.Reader);
}

TEST(DocumentValues, ValuesAndOverridesSurviveSavingAndTheSelectsFollow) {
    const std::string source =
        "number A = 10; formula B = A * 2; formula C = B + 1\n"
        "item Punkt \"p\" enabled when C (6: disabled)";
    const auto saved = ScriptDocument::FromSource(source);
    saved->Put("B", "5");
    saved->Put("A", "50");
    StringFile file;
    EWriteFile writer(file);
    saved->SaveValues(writer);

    const auto loaded = ScriptDocument::FromSource(source);
    EXPECT_EQ(Load(*loaded, file.Bytes), std::ssize(file.Bytes) + 5);
    EXPECT_EQ(loaded->TakeRequests(), "disable Punkt");
    loaded->ResetVariable(SymbolCode("B"));
    EXPECT_EQ(loaded->Get("C"), "101");
}

class DocumentWithForms : public testing::Test {
protected:
    std::unique_ptr<ScriptDocument> fDocument = ScriptDocument::FromSource(R"(
        number A:1 = 12.5; text Navn = "abc"; formula B = A * 2
        section
        number Senere = 1
        item Punkt "p" enabled when A (7: disabled)
        form En { "" field Navn 1 9; field B 1 9 }; form To { "" field A 1 9 })");
    std::unique_ptr<EForm> fFirst = fDocument->NewForm(SymbolCode("En"));
    std::unique_ptr<EForm> fSecond = fDocument->NewForm(SymbolCode("To"));
    StringFile fFile;
    EWriteFile fWriter{fFile};
};

TEST_F(DocumentWithForms, SavesTheFieldsOfTwoFormsInOrder) {
    fDocument->SaveFormValues(fWriter, nullptr, fSecond.get());
    fDocument->SaveFormValues(fWriter, fFirst.get(), fSecond.get());
    EXPECT_EQ(fFile.Bytes, ScriptBytes("'@SFB' 0D <Navn> 'Sabc' 0D <A> 'N12.5' 0D '@EFB' 0D"));
}

TEST_F(DocumentWithForms, RaisesWhatCannotBeSavedOrLoaded) {
    fFile.Capacity = 10;
    EXPECT_EQ(Raised([&] { fDocument->SaveValues(fWriter); }).Index(), Error::Write);
    StringFile full;
    full.Capacity = 10;
    EWriteFile writer(full);
    EXPECT_EQ(Raised([&] { fDocument->SaveFormValues(writer, fFirst.get(), nullptr); }).Index(), Error::Write);

    const std::string cut = ScriptBytes("'@SFB' 0D <A> 'N7' 0D");
    EXPECT_EQ(Raised([&] { return Load(*fDocument, cut); }).Index(), Error::DocumentFormat);
    EXPECT_EQ(fDocument->TakeRequests(), "");
}

TEST_F(DocumentWithForms, ResetReadsOnlyTheFirstSectionAgain) {
    fDocument->Put("A", "7");
    fDocument->Put("Navn", "x");
    fDocument->Put("Senere", "2");
    fDocument->Reset();
    EXPECT_EQ(fDocument->Get("B"), "25");
    EXPECT_EQ(fDocument->Get("Navn"), "abc");
    EXPECT_EQ(fDocument->Get("Senere"), "2");
    EXPECT_EQ(fDocument->TakeRequests(), "disable Punkt, enable Punkt");
}

}  // namespace
}  // namespace tavolin
