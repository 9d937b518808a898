#include <gmock/gmock.h>

#include "support/errors.h"
#include "support/script_document.h"

namespace tavolin {
namespace {

const Symbol kMain = SymbolCode("Main");

std::unique_ptr<ScriptDocument> WithMain(std::string_view commands) {
    return ScriptDocument::FromSource(R"(
        number X; number Nul = 0; number Fin:4 = 0.0001; text Spor; text Tekst = "Ja"
        formula Dobbelt = X * 2; formula Tusinde = Fin * 10000
        procedure Anden { set Spor = Spor + "+"; return 9 }
        procedure Main {
        )" + std::string(commands) + "\n}");
}

TEST(Procedure, TakesTheBranchThatItsConditionsChoose) {
    const auto document = WithMain(R"(
        set Spor = ""
        if X
            set Spor = "i"
        case 1
            set Spor = Spor + "a"
            if Tekst; case "ja"; set Spor = "forkert"; case "Ja"; set Spor = Spor + "j"; endif
        case 2
            set Spor = Spor + "b"
        case 2
            set Spor = "igen"
        else
            if 1 / X; set Spor = Spor + "c"; else; set Spor = Spor + "d"; endif
        case 0
            set Spor = "nul"
        endif
        exec Anden; exec Ukendt)");
    for (const auto& [x, trail] : {std::pair("1", "iaj+"), {"2", "ib+"}, {"-1", "ic+"}, {"3", "id+"}}) {
        document->Put("X", x);
        EXPECT_EQ(document->RunProcedure(kMain), 0);
        EXPECT_EQ(document->Get("Spor"), trail) << x;
    }
}

TEST(Procedure, NothingActsInsideABranchThatIsNotTaken) {
    const auto document = WithMain(R"(
        if Nul
            if 1 / Nul; return 1; case 0; return 2; else; return 3; endif
        else
            if 1; if "0,0"; return 5; endif; endif
        endif
        set Spor = "for langt")");
    EXPECT_EQ(document->RunProcedure(kMain), 5);
    EXPECT_EQ(document->Get("Spor"), "");
    EXPECT_EQ(document->RunProcedure(SymbolCode("Ukendt")), 24);
}

TEST(Procedure, StepsKeepEveryDecimal) {
    const auto document = WithMain("inc Fin; inc Fin 5; dec Fin 2; dec X");
    document->RunProcedure(kMain);
    EXPECT_EQ(document->Get("Tusinde"), "40001");
    EXPECT_EQ(document->Get("X"), "-1");
}

TEST(Procedure, ResetReturnsAVariableToItsFormula) {
    const auto document = WithMain("reset Dobbelt 1 2");
    document->Put("X", "4");
    document->Put("Dobbelt", "100");
    document->RunProcedure(kMain);
    EXPECT_EQ(document->Get("Dobbelt"), "8");
}

TEST(Procedure, FailuresEndTheRunAndLeaveTheDocumentUsable) {
    const std::pair<std::string, Error> cases[] = {
        {"if 1 / Nul; else; endif", Error::Arithmetic},
        {"endif", Error::UnmatchedEndIf},
        {"exec Main", Error::Script},
        {"reset", Error::InvalidName},
        {"inc Tekst", Error::WrongType},
        {"inc Dobbelt", Error::FormulaNotAllowed},
        {"inc Ukendt", Error::UndefinedVariable},
        {"set X = Tekst", Error::WrongType},
    };
    for (const auto& [commands, error] : cases) {
        const auto document = WithMain(commands + "; set Spor = \"for langt\"");
        EXPECT_EQ(Raised([&] { return document->RunProcedure(kMain); }).Index(), error) << commands;
        EXPECT_EQ(document->RunProcedure(SymbolCode("Anden")), 9);
        EXPECT_EQ(document->Get("Spor"), "+") << commands;
    }
}

TEST(Procedure, MayRecurseTo256Levels) {
    const auto document = WithMain("dec X; if X; exec Main; endif");
    document->Put("X", "256");
    EXPECT_EQ(document->RunProcedure(kMain), 0);
    document->Put("X", "257");
    EXPECT_EQ(Raised([&] { return document->RunProcedure(kMain); }).Index(), Error::Script);
}

TEST(Procedure, AnErrorNamesTheFormsAndTheFieldInUse) {
    const auto document = ScriptDocument::FromSource(R"(
        number Beløb; procedure Skæv { endif }
        form Hoved { "" }
        form Under { "" field Beløb 1 9 input exit Skæv })");
    const auto outer = document->NewForm(SymbolCode("Hoved"));
    auto inner = document->NewForm(SymbolCode("Under"), outer.get());
    inner->Activate();
    const ETavoExcpt failure = Raised([&] { return inner->Fields()[0]->CheckInput("1"); });
    EXPECT_EQ(failure.Message(), "SelForm  <Hoved>\nActForm  <Under>\nActField <Beløb>\n\nObj.name <Skæv>"_dk);
    EXPECT_TRUE(failure.Fatal());

    inner.reset();
    EXPECT_EQ(Raised([&] { return document->RunProcedure(SymbolCode("Skæv"_dk)); }).Message(),
              "SelForm  <Hoved>\n\nObj.name <Skæv>"_dk);
}

TEST(Procedure, AFormulaErrorShowsTheControlBytesOfATextInHexadecimalAndNamesTheirFault) {
    const auto document = ScriptDocument::FromSource(
        "text Fejltekst\nprocedure Main { set Fejltekst = \"før\x07"
        "efter\x01slut\" * 2 }");
    EXPECT_EQ(Raised([&] { return document->RunProcedure(kMain); }).Message(),
              "Variabel <Fejltekst>\nArgument <\"før0x7efter0x1slut\" * 2>\n\n"
              "FB::Assign() : Intern Tavolin programfejl: Fejl i regneudtryk\n"
              "Variabel <Fejltekst>\nUlovligt tegn\n"_dk);
}

}  // namespace
}  // namespace tavolin
