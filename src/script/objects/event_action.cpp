#include "script/objects/event_action.h"

#include "script/objects/object.h"
#include "script/reader/script.h"

namespace tavolin {
namespace {

constexpr std::string_view kWhere = "EEventAct::Build";

constexpr Token kNext = 'c';
constexpr Token kPrevious = 'd';
constexpr Token kOpen = 'p';
constexpr Token kGoTo = 'q';
constexpr Token kPrint = 'r';

EventActionKind ReadTargetKind(const EObject& owner, EventActionKind ofForm, EventActionKind ofList) {
    const Token kind = owner.Script().NextSymbol();
    if (kind != object_kind::kForm && kind != object_kind::kNameList) owner.BuildErrorSymbol(kWhere);
    return kind == object_kind::kForm ? ofForm : ofList;
}

EventActionKind ReadKind(const EObject& owner) {
    using enum EventActionKind;
    switch (owner.Script().NextSymbol()) {
        case kNext: return NextMember;
        case kPrevious: return PreviousMember;
        case kOpen: return ReadTargetKind(owner, OpenForm, OpenMember);
        case kGoTo: return ReadTargetKind(owner, GoToForm, GoToMember);
        case kPrint: return ReadTargetKind(owner, PrintForm, PrintList);
        default: owner.BuildErrorSymbol(kWhere);
    }
}

EEventAct ReadStatement(const EObject& owner) {
    using enum EventActionKind;
    EScript& script = owner.Script();
    script.Expect(token::kStatement);
    EEventAct action{ReadKind(owner)};
    if (action.Kind == OpenMember || action.Kind == GoToMember) {
        action.List = script.ReadIdent();
        if (script.NextSymbol() != token::kIdent) return action;
        action.Target = script.GetIdent();
    } else if (action.Kind != NextMember && action.Kind != PreviousMember) {
        action.Target = script.ReadIdent();
    }
    script.Expect(token::kStatementEnd);
    return action;
}

}  // namespace

EEventAct EEventAct::Build(const EObject& owner) {
    const EEventAct action = ReadStatement(owner);
    owner.Script().Expect(token::kOptionEnd);
    return action;
}

}  // namespace tavolin
