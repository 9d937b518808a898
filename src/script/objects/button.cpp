#include "script/objects/button.h"

#include "script/document/document.h"

namespace tavolin {
namespace {

constexpr std::string_view kWhere = "EButton::Build";

}  // namespace

void EButton::Build() {
    EScript& script = Script();
    SetId(script.ReadIdent());
    const auto signal = static_cast<std::size_t>(script.GetByte() - '0');
    if (signal >= kButtonSignalCount) BuildError(Error::Script, "Ulovligt 'Dialog button signal'", kWhere);
    fSignal = static_cast<ButtonSignal>(signal);
    fCaption = Document().Settings().ButtonTexts[signal];

    Token next = script.NextSymbol();
    for (; next == token::kOption; next = script.NextSymbol()) ReadOption();
    Require(fTrigger.ReadProcedure(*this, next), token::kDefinitionEnd, kWhere);
}

void EButton::ReadOption() {
    switch (Script().NextSymbol()) {
        case option::kEvent:
            if (fTrigger.EventAction) BuildError(Error::DoubleDefinition, "Dobbelt definition af 'event'", kWhere);
            fTrigger.EventAction = EEventAct::Build(*this);
            break;
        case option::kCaption: fCaption = ReadCaption(Script()); break;
        default: BuildErrorSymbol(kWhere);
    }
}

}  // namespace tavolin
