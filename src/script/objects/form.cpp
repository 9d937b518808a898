#include "script/objects/form.h"

#include <algorithm>

#include "script/document/document.h"

namespace tavolin {
namespace {

constexpr std::string_view kWhere = "EForm::Build";
constexpr std::size_t kLineCapacity = 256;
/// The two corners of the form's place on a text screen, which windows have no use for.
constexpr int kCornerNumbers = 4;

constexpr Token kStripDots = 'm';
constexpr Token kCondition = 'n';
constexpr Token kConditionEnd = 'o';

template <typename Procedure>
void ReadOnce(std::unique_ptr<Procedure>& procedure, const EForm& form, std::string_view twiceText) {
    if (procedure) form.BuildError(Error::DoubleDefinition, twiceText, kWhere);
    procedure = std::make_unique<Procedure>(form.Document());
    procedure->Build();
}

}  // namespace

EForm::EForm(EDocument& document, const EForm* parent)
    : EObject(document),
      fLive(document.Live()),
      fParent(parent),
      fLayout(parent ? document.Settings().SubFormColours : document.Settings().FormColours),
      fNameListCode(parent ? 0 : document.CurrentNameList()) {
    fLive->Forms.push_back(this);
}

EForm::~EForm() {
    std::erase(fLive->Forms, this);
    for (EForm* form : fLive->Forms) {
        if (form->fParent == this) form->fParent = fParent;
    }
    if (fLive->SelectedForm == this) fLive->SelectedForm = nullptr;
    if (fLive->ActiveField && &fLive->ActiveField->Form() == this) fLive->ActiveField = nullptr;
}

void EForm::Activate() const {
    const EForm* outermost = this;
    while (outermost->fParent) outermost = outermost->fParent;
    Document().SetActiveForm(*outermost);
}

void EForm::Build() {
    EScript& script = Script();
    script.Expect(token::kObject);
    script.Expect(object_kind::kForm);
    SetId(script.ReadIdent());
    for (int i = 0; i < kCornerNumbers; ++i) script.GetNumber();
    fWidth = script.GetNumber();
    fHeight = script.GetNumber();

    LineState state;
    Token next = ReadOptions();
    for (; next == token::kList; next = script.NextSymbol()) {
        switch (script.NextSymbol()) {
            case object_kind::kField: ReadFields(); break;
            case option::kLines: ReadLines(state); break;
            default: BuildErrorSymbol(kWhere);
        }
    }
    Require(next, token::kDefinitionEnd, kWhere);
}

Token EForm::ReadOptions() {
    for (;;) {
        const Token next = Script().NextSymbol();
        if (next == token::kObject || next == token::kReference) {
            ReadReference(next);
        } else if (next != token::kOption) {
            return next;
        } else if (!fLayout.Read(Script())) {
            BuildErrorSymbol(kWhere);
        }
    }
}

void EForm::ReadReference(Token introducer) {
    const Token kind = Script().NextSymbol();
    if (kind == object_kind::kInitProc) {
        ReadOnce(fInitProc, *this, "'initProc' er allerede defineret");
    } else if (kind == object_kind::kExitProc) {
        ReadOnce(fExitProc, *this, "'exitProc' er allerede defineret");
    } else if (kind == object_kind::kMenuList && introducer == token::kReference) {
        fMenuListCode = Script().ReadIdent();
        Script().Expect(token::kReferenceEnd);
    } else {
        BuildErrorSymbol(kWhere);
    }
}

void EForm::ReadFields() {
    Script().SkipCount();
    while (Script().NextSymbol() == token::kObject) {
        Script().Expect(object_kind::kField);
        RequireRoom(fFields.size(), kWhere);
        fFields.emplace_back(std::make_unique<EField>(*this))->Build(fLayout.LeftMargin, fLayout.TopMargin);
    }
}

void EForm::ReadLines(LineState& state) {
    EScript& script = Script();
    script.SkipCount();
    for (int i = 0; i < fLayout.TopMargin; ++i) AddLine({}, {});

    const std::string margin(std::min<std::size_t>(fLayout.LeftMargin, kLineCapacity), ' ');
    for (Token next = script.NextSymbol(); next != token::kListEnd; next = script.NextSymbol()) {
        if (next == token::kStatement) {
            ReadLineStatement(state);
            continue;
        }
        if (next != token::kPlainText) BuildErrorSymbol(kWhere);
        std::string line = margin + script.GetStr(kLineCapacity - margin.size());
        if (state.StripDots && IsPrintForm()) line.erase(line.find_last_not_of('.') + 1);
        AddLine(std::move(line), state.Item);
        state.Item.ConditionStart = false;
    }
}

void EForm::ReadLineStatement(LineState& state) {
    EScript& script = Script();
    switch (script.NextSymbol()) {
        case kStripDots: state.StripDots = true; break;
        case kCondition: {
            const TextOrIdent condition = script.GetTextOrIdent(kFormulaCapacity);
            if (condition.Kind != token::kFormula) return;
            // A condition that fails has no value, and is false.
            state.Item = {true, IsPrintForm() && !IsTrueText(Document().Evaluate(condition.Text).Value)};
            break;
        }
        case kConditionEnd: state.Item = {}; break;
        default: BuildErrorSymbol(kWhere);
    }
    script.Expect(token::kStatementEnd);
}

void EForm::AddLine(std::string line, PrintLineItem item) {
    RequireRoom(fLines.size(), kWhere);
    fLines.push_back(std::move(line));
    if (IsPrintForm()) fPrintItems.push_back(item);
}

}  // namespace tavolin
