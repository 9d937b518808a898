#include "core/files/read_file.h"
#include "core/files/write_file.h"
#include "script/formula/test_engine.h"
#include "support/test_files.h"

namespace tavolin {
namespace {

std::string Record(std::string_view name, std::string_view rest) {
    return SymbolBytes(SymbolCode(name)).append(rest);
}

std::string Saved(TestEngine& engine) {
    StringFile file;
    EWriteFile writer(file);
    EXPECT_EQ(engine.FormulaBase().Save(writer), Error::None);
    return file.Bytes;
}

ReadResult<std::int64_t> Load(TestEngine& engine, const std::string& block) {
    TTavoMemoryFile file = TTavoMemoryFile::FromBytes(block);
    EReadFile reader(file);
    return engine.FormulaBase().Load(reader);
}

TestEngine Year() {
    return {{"A", "10", 4}, {"B", "A*2", 1}, {"C", "B+1"}, {"D", ""}, {"T", R"("")"}};
}

TEST(SavedValues, HoldEverythingButTheResultsOfFormulas) {
    TestEngine engine = Year();
    engine.Enter("A", "-1234,5678");
    engine.Enter("B", "5");
    engine.Enter("T", "#1\r\nØl €"_dk);
    EXPECT_EQ(engine.Read("C"), "6");
    const std::string block = Saved(engine);
    // D was never given a value, and stays blank.
    EXPECT_EQ(block, "@SFB\r" + Record("T", "S#Nb1  #O/l \x80\r") + Record("B", "N5.0\r") +
                         Record("A", "N-1234.5678\r") + "@EFB\r");

    TestEngine opened = Year();
    EXPECT_EQ(opened.Read("C"), "21");
    EXPECT_EQ(Load(opened, block + "more").Value, std::ssize(block) - 1 + 6);
    EXPECT_EQ(opened.Read("C"), "6");
    EXPECT_EQ(opened.Read("T"), "#1  Øl €"_dk);
    EXPECT_EQ(opened.Read("D"), "");
    EXPECT_EQ(Saved(opened), block);
    opened.ResetVariable(SymbolCode("B"));
    EXPECT_EQ(opened.Read("B"), "-2469,1");
    EXPECT_EQ(Saved(opened).find(Record("B", "N")), std::string::npos);

    // A 0 that a script gives, or that an older file holds for a number never given a value, is kept as any other.
    ASSERT_EQ(opened.Assign("D", "C - C"), Error::None);
    EXPECT_NE(Saved(opened).find(Record("D", "N0\r")), std::string::npos);
    TestEngine older = Year();
    ASSERT_TRUE(Load(older, "@SFB\r" + Record("D", "N0\r") + "@EFB\r"));
    EXPECT_EQ(older.Read("D"), "0");
    EXPECT_NE(Saved(older).find(Record("D", "N0\r")), std::string::npos);
}

TEST(SavedValues, AreOrderedByTheCodesOuterBytesAndThenLatestFirst) {
    TestEngine engine;
    for (const char* code : {"\x81zz!", "\x80xx#", "\x82!!!", "\x80!!#", "\x80zz#"}) {
        engine.Define(ReadSymbol(code), "1", 0);
    }
    EXPECT_EQ(Saved(engine), "@SFB\r\x80zz#N1\r\x80!!#N1\r\x80xx#N1\r\x82!!!N1\r\x81zz!N1\r@EFB\r");
}

TEST(SavedValues, OfAFormKeepTheOrderOfItsFields) {
    TestEngine engine = Year();
    engine.Enter("D", "3");
    StringFile file;
    EWriteFile writer(file);
    const Symbol fields[] = {SymbolCode("A"), SymbolCode("B"), SymbolCode("Unknown"), SymbolCode("D")};
    EXPECT_EQ(engine.FormulaBase().SaveFormFields(writer, fields), Error::None);
    EXPECT_EQ(file.Bytes, "@SFB\r" + Record("A", "N10.0000\r") + Record("D", "N3\r") + "@EFB\r");
}

TEST(SavedValues, ReportAFailureOfTheLastWrite) {
    TestEngine engine = Year();
    StringFile file;
    file.Capacity = Saved(engine).size() - 1;
    EWriteFile writer(file);
    EXPECT_EQ(engine.FormulaBase().Save(writer), Error::Write);
}

TEST(SavedValues, LoadLongValuesAndAnyLineEndAtTheVariablesDecimals) {
    TestEngine engine = Year();
    const std::string block = "@SFB\r\n" + Record("T", "S" + std::string(200, 'x') + "\r\n") +
                              Record("D", "N+" + std::string(100, '0') + "1.75\n") + Record("A", "N-2.12344\r") +
                              "@EFB";
    ASSERT_TRUE(Load(engine, block));
    EXPECT_EQ(engine.Read("T"), std::string(79, 'x'));
    // What a file holds beyond the decimals that the year gives a variable is neither shown nor used.
    EXPECT_EQ(engine.Read("D", {.Decimals = 2}), "2,00");
    EXPECT_EQ(engine.FormulaBase().GetNumber(SymbolCode("A")).Value, -2.1234L);
}

TEST(SavedValues, ABadRecordStopsTheLoadAndKeepsThoseBeforeIt) {
    const std::pair<std::string, Error> cases[] = {{Record("Unknown", "N1"), Error::UndefinedVariable},
                                                   {Record("B", "S1"), Error::FormulaNotAllowed},
                                                   {Record("T", "N1"), Error::FormulaNotAllowed},
                                                   {Record("B", "N1x"), Error::FormulaNotAllowed},
                                                   {Record("B", "Ninf"), Error::FormulaNotAllowed}};
    for (const auto& [record, index] : cases) {
        TestEngine engine = Year();
        EXPECT_EQ(Load(engine, "@SFB\r" + Record("A", "N3\r") + record + "\r@EFB\r").Index, index) << record;
        EXPECT_EQ(engine.Read("C"), "7") << record;
    }
}

TEST(SavedValues, ACutOrForeignBlockIsAFormatError) {
    const std::string block = "@SFB\r" + Record("A", "N123\r") + Record("T", "Sa#aeb\r") + "@EFB";
    for (std::size_t length = 0; length < block.size(); ++length) {
        TestEngine engine = Year();
        EXPECT_EQ(Load(engine, block.substr(0, length)).Index, Error::DocumentFormat) << length;
        EXPECT_TRUE(engine.Read("B") == "20,0" || engine.Read("B") == "246,0") << "half a number was taken";
    }
    TestEngine engine = Year();
    EXPECT_EQ(Load(engine, "\r" + block).Index, Error::DocumentFormat);

    StringFile broken;
    broken.Failed = true;
    EReadFile reader(broken);
    EXPECT_EQ(engine.FormulaBase().Load(reader).Index, Error::Read);
}

}  // namespace
}  // namespace tavolin
