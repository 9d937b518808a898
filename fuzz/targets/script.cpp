#include <set>

#include <fmt/format.h>

#include "core/files/write_file.h"
#include "form_use.h"
#include "fuzz_target.h"
#include "mkyear/compile_year.h"
#include "script/formula/builtin_functions.h"
#include "script/reader/token.h"
#include "small_case.h"
#include "support/example_installation.h"
#include "support/script_document.h"
#include "support/test_files.h"

namespace tavolin {
namespace {

constexpr std::string_view kFormulas = R"(
script Start
number A:2 = 12.5
number B width 8
text T = "01.02.2023"
texts Byer { "101;Aarhus;24,5" "102;Odense;25" }
formula F:2 = MAX(0, A - B) * 0.37 / (A + 1)
formula G = NUMVALG(A >= 2 AND NOT (T = "x"), F, -B)
formula D = STRVALG(B <> 0, DATE(1, 2, 2023), T + "a")
assign B = 3
procedure P { inc B 2; dec A; if F > 1; set T = D; else; reset A; endif; if B; case 2; return 1; endif }
init { exec P }
form Valg { "By" field T 4 9 input choices Byer exit { set A = @@Byer[@@Value,3] } }
)";

constexpr std::string_view kObjects = R"(
script Start
number A = 1
text T
procedure P { disable Frem; enable Frem; return 2 }
namelist Sider menus Linje { En To }
namelist Valgte self when A (1: redirect Sider) { To }
item Frem "Frem" next enabled when A (2: disabled)
item Tilbage "Tilbage" previous hotkey "T"
item Vis "Vis" open list Valgte:To { inc A }
item Udskriv "Udskriv" print list Sider
menu Under "Under" { Frem Tilbage }
menu Top "Top" { Vis Udskriv menu Under }
menulist Linje { Top }
button Ja yes "Ja" open En
button Nej no { exec P }
box Start "Start" color 1 2 frame 1 margin 2 1 { "Tekst" buttons Ja Nej }
form En "En" size 40 5 menus Linje {
    init { set A = 2 }
    "Tal" field A 8 6 display when A (1: input, "Nej": link To:T, true: input) legal (1, 10..20) format "*2F"
}
form To margin 1 1 {
    nodots
    if A > 1
    "Tekst..." field T 8 6 input legal ("Ja", "Nej") "Svar" style 1 2 exit boxes (Start) { return 1 }
    endif
}
)";

/// Functions are called by their codes, which no mutation would hit.
std::string EveryFunction() {
    std::string source = "script Start; number A = 2; text T = \"28.02.2023\"; text L = \"L\"; texts L { \"L;2,5\" }\n";
    int number = 0;
    for (const FunctionRow& function : FunctionTable()) {
        std::vector<std::string_view> arguments;
        for (std::size_t i = 0; i < function.ArgumentCount; ++i) {
            const bool isNumber = function.Arguments[i] == VariableType::Number;
            arguments.push_back(isNumber ? "A * 1" : function.Name.starts_with("LIST") ? "L" : "T");
        }
        source += fmt::format("formula F{} = {}({})\n", ++number, function.Name, fmt::join(arguments, ", "));
    }
    return source;
}

/// A script has no list of its objects to offer, but each has its code behind this token.
std::set<Symbol> CodesIn(std::string_view script) {
    std::set<Symbol> codes;
    for (std::size_t at = 0; at + sizeof(Symbol) < script.size(); ++at) {
        if (static_cast<Token>(script[at]) == token::kIdent) codes.insert(ReadSymbol(&script[at + 1]));
    }
    return codes;
}

void TypeInto(const EForm* form) {
    if (!form) return;
    form->Activate();
    for (const auto& field : form->Fields()) {
        field->SetText(field->Document().GetText(field->Id()));
        for (const char* text : {"12", "Ja"}) field->CheckInput(text);
    }
}

void UseObjects(ScriptDocument& script, Symbol code) {
    const ScriptObjects& objects = script.Objects();
    static_cast<void>(script.GetFormattedValue(code, {}));
    script.RunProcedure(code);
    script.ShowDialogBox(code);
    script.GetNameListItems(code);
    if (const EButton* button = objects.Buttons.Find(code)) button->Run();
    if (const EMenuItem* item = objects.MenuItems.Find(code)) item->Execute();
    if (objects.FormDirectory.contains(code)) TypeInto(script.NewForm(code).get());
}

class ScriptTarget final : public FuzzTarget {
public:
    ScriptTarget() { fHost.Installation.WriteFile("Data/Vartabel.bin", CompileYear(kYearFrame).VariableTable); }

    std::vector<std::string> Seeds() override {
        return {CompileYear(SmallYearWithReport()).Script, CompileYear(kFormulas).Script, CompileYear(kObjects).Script,
                CompileYear(EveryFunction()).Script,
                ReadTestFile(TestInstallation(TheExample()).Folder() / "Data/Eksempel.sdf")};
    }

    void Read(std::string_view input) override {
        ScriptDocument script{std::string(input)};
        if (!script.Open()) Require(Error::Script);
        for (const Symbol code : CodesIn(input)) Accepts([&] { UseObjects(script, code); });
        StringFile values;
        EWriteFile writer(values);
        script.SaveValues(writer);
        script.Reset();
        if (script.Objects().FormDirectory.contains(SymbolCode("Rapport"))) UseAsYear(input);
    }

private:
    void UseAsYear(std::string_view script) {
        fHost.Installation.WriteFile("Data/Script.sdf", script);
        const std::unique_ptr<TTavoDoc> document = fHost.NewDocument();
        for (const auto& form : document->Script().Objects().FormDirectory) {
            Accepts([&] { ShowForm(*document, document->Script().NewForm(form.first)); });
        }
        UseSmallCase(*document);
    }

    SmallCaseHost fHost;
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeScriptTarget() {
    return std::make_unique<ScriptTarget>();
}

}  // namespace tavolin
