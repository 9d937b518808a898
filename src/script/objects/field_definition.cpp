#include "script/document/document.h"
#include "script/objects/field.h"
#include "script/objects/form.h"

// How a field reads its definition. What it does once it is built is in field.cpp.

namespace tavolin {
namespace {

constexpr std::string_view kWhere = "EField::Build";

}  // namespace

void EField::Build(int leftMargin, int topMargin) {
    EScript& script = Script();
    fFormat.Decimals = Document().Settings().FormatDec;
    SetId(script.ReadIdent());
    fColumn = script.GetNumber() + leftMargin;
    fLine = script.GetNumber() + topMargin;
    fWidth = script.GetNumber();

    Token next = script.NextSymbol();
    for (; next == token::kOption; next = script.NextSymbol()) ReadOption();
    for (; next == token::kObject || next == token::kReference; next = script.NextSymbol()) ReadExitProc();
    Require(next, token::kDefinitionEnd, kWhere);

    if (fChoiceList && fChoiceList == fLegalList) {
        fLegalList = nullptr;
        fLegalIsChoiceList = true;
    }
    if (fFormat.Kind == FieldKind::Unknown) TakeKindFromVariable();
}

void EField::ReadOption() {
    EScript& script = Script();
    switch (script.NextSymbol()) {
        case option::kSelect: BuildSelect(); break;
        case option::kCaption: fOptionText = ReadCaption(script); break;
        case option::kColours: {
            ColourPair unused;  // An entry field takes its colours from the user's scheme.
            ReadColours(script, unused);
            break;
        }
        case option::kFormat: ReadFormat(); break;
        case option::kLegalValues: ReadLegalValues(); break;
        case option::kChoices:
            script.Expect(token::kReference);
            fChoiceList = ReadNamedList();
            break;
        default: BuildErrorSymbol(kWhere);
    }
}

void EField::ReadFormat() {
    while (Script().NextSymbol() == token::kByte) {
        if (!fFormat.Apply(static_cast<char>(Script().GetByte()))) {
            BuildError(Error::Script, "UGyldig format karakter", kWhere);
        }
    }
}

void EField::ReadLegalValues() {
    // A clause counts even when it left no list: one naming an unknown list, or one taking the choice list.
    if (fLegalRead) BuildError(Error::DoubleDefinition, "'legal' er allerede defineret", kWhere);
    fLegalRead = true;
    switch (Script().NextSymbol()) {
        case token::kReference: fLegalList = ReadNamedList(); break;
        case token::kList: ReadInlineList(); break;
        case token::kOptionEnd: fLegalIsChoiceList = true; break;
        default: Script().ExpectedSymbolError(token::kOptionEnd);
    }
}

/// Reads to the end of the option. A name that is no text list gives null.
const ETextArray* EField::ReadNamedList() {
    const ETextList* list = Document().FindTextList(Script().ReadReference(object_kind::kTextList));
    Script().Expect(token::kOptionEnd);
    return list ? &list->Texts() : nullptr;
}

void EField::ReadInlineList() {
    EScript& script = Script();
    script.Expect(option::kLegalValues);
    script.SkipCount();

    Token next = script.NextSymbol();
    const Token entryKind = next == token::kNumericText ? token::kNumericText : token::kPlainText;
    fInlineList.SetNumeric(entryKind == token::kNumericText);
    for (; next == entryKind; next = script.NextSymbol()) {
        RequireRoom(fInlineList.GetCount(), kWhere);
        fInlineList.Add(script.GetStr(kCaptionCapacity));
    }
    Require(next, token::kListEnd, kWhere);
    Require(script.NextSymbol(), token::kOptionEnd, kWhere);
    fLegalList = &fInlineList;
    fLegalIsChoiceList = false;
}

void EField::ReadExitProc() {
    Script().Expect(object_kind::kExitProc);
    if (fExitProc) BuildError(Error::DoubleDefinition, "'exitProc' er allerede defineret", kWhere);
    fExitProc = std::make_unique<EExitProc>(Document());
    fExitProc->Build();
}

void EField::TakeKindFromVariable() {
    switch (Document().FormulaBase().GetType(Id())) {
        case VariableType::Text: fFormat.Kind = FieldKind::Text; break;
        case VariableType::Number: fFormat.Kind = FieldKind::Number; break;
        case VariableType::None: BuildError(Error::UndefinedVariable, Name(), kWhere);
    }
}

}  // namespace tavolin
