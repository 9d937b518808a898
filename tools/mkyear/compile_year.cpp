#include "mkyear/compile_year.h"

#include <map>
#include <vector>

#include "mkyear/forms.h"
#include "mkyear/name_table.h"
#include "mkyear/objects.h"
#include "mkyear/procedures.h"
#include "mkyear/variable_table.h"
#include "mkyear/variables.h"

namespace tavolin::mkyear {
namespace {

/// Sections are written in this order. Constants stand alone in the first, as a reset reads it again and takes no
/// formulas; objects follow by their kind, which puts items before menus and buttons before boxes.
enum class Rank { Constants, Formulas, Assignments, Objects };

struct Section {
    Rank Order;
    char Letter;

    auto operator<=>(const Section&) const = default;
};

constexpr Section kConstants{Rank::Constants, static_cast<char>(Token::Definition)};
constexpr Section kFormulas{Rank::Formulas, static_cast<char>(Token::Definition)};
constexpr Section kAssignments{Rank::Assignments, static_cast<char>(Token::Assignment)};

constexpr Section Objects(Kind kind) {
    return {Rank::Objects, static_cast<char>(kind)};
}

struct Definition {
    std::string_view Word;
    Section Place;
    Tokens (*Read)(SourceReader&);
};

constexpr Definition kDefinitions[] = {
    {"number", kConstants, ReadNumberVariable},
    {"text", kConstants, ReadTextVariable},
    {"formula", kFormulas, ReadFormulaVariable},
    {"alias", kFormulas, ReadAlias},
    {"assign", kAssignments, ReadAssignment},
    {"init", Objects(Kind::InitProcedure), ReadInitProcedure},
    {"exit", Objects(Kind::ExitProcedure), ReadExitProcedure},
    {"procedure", Objects(Kind::Procedure), ReadProcedure},
    {"texts", Objects(Kind::TextList), ReadTextList},
    {"menulist", Objects(Kind::MenuList), ReadMenuList},
    {"namelist", Objects(Kind::NameList), ReadNameList},
    {"item", Objects(Kind::MenuItem), ReadMenuItem},
    {"menu", Objects(Kind::Menu), ReadMenu},
    {"button", Objects(Kind::Button), ReadButton},
    {"box", Objects(Kind::Box), ReadBox},
};

class YearCompiler {
public:
    void Read(const YearSource& source) {
        SourceReader in(source, fNames);
        while (in.NextStatement()) {
            ReadStatement(in);
            in.ExpectStatementEnd();
        }
    }

    CompiledYear Finish() {
        WriteSections();
        fScript << FormSection(fForms);
        return {fScript.Bytes() + fNames.Bytes(), fTable.Bytes()};
    }

private:
    void ReadStatement(SourceReader& in) {
        for (const Definition& definition : kDefinitions) {
            if (in.Accept(definition.Word)) {
                fSections[definition.Place].Add() << definition.Read(in);
                return;
            }
        }
        if (in.Accept("form"))
            fForms.push_back(ReadForm(in));
        else if (in.Accept("key"))
            fTable.ReadRecord(in);
        else if (in.Accept("table"))
            fTable.ReadVersion(in);
        else if (in.Accept("script"))
            ReadHeader(in);
        else if (in.Accept("section"))
            WriteSections();
        else if (in.Accept("raw"))
            ReadRaw(in);
        else
            in.FailExpected("a statement");
    }

    void ReadHeader(SourceReader& in) {
        const Code name = in.ReadName();
        fScript << Token::Header << (in.SeesNumeral() ? in.ReadNumber() : Number{0}) << name;
    }

    void ReadRaw(SourceReader& in) {
        WriteSections();
        while (!in.AtStatementEnd()) {
            for (const char byte : in.SeesText() ? in.ReadString() : std::string{in.ReadHexByte()}) fScript << byte;
        }
    }

    void WriteSections() {
        for (const auto& [section, entries] : fSections) fScript << entries.AsSection(section.Letter);
        fSections.clear();
    }

    NameTable fNames;
    Tokens fScript;
    std::map<Section, Entries> fSections;
    std::vector<Form> fForms;
    VariableTable fTable;
};

}  // namespace
}  // namespace tavolin::mkyear

namespace tavolin {

CompiledYear CompileYear(std::span<const YearSource> sources) {
    mkyear::YearCompiler compiler;
    for (const YearSource& source : sources) compiler.Read(source);
    return compiler.Finish();
}

CompiledYear CompileYear(std::string_view text) {
    const YearSource source{"source", std::string(text)};
    return CompileYear({&source, 1});
}

}  // namespace tavolin
