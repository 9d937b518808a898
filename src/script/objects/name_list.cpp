#include "script/objects/name_list.h"

#include "script/reader/script.h"

namespace tavolin {
namespace {

constexpr std::string_view kWhere = "ENameList::Build";

}  // namespace

void ENameList::Build() {
    EScript& script = Script();
    SetId(script.ReadIdent());
    bool namesMenuList = false;
    for (Token next = script.NextSymbol(); next != token::kList; next = script.NextSymbol()) {
        if (next == token::kReference) {
            // A list may name a menu line, but it is each form that decides which line is shown.
            if (namesMenuList) BuildError(Error::DoubleDefinition, "'menuListName' er allerede defineret", kWhere);
            namesMenuList = true;
            script.ReadReference(object_kind::kMenuList);
        } else if (next == token::kOption) {
            script.Expect(option::kSelect);
            BuildSelect();
        } else {
            BuildErrorSymbol(kWhere);
        }
    }
    ReadMembers();
    script.Expect(token::kDefinitionEnd);
}

void ENameList::ReadMembers() {
    EScript& script = Script();
    script.NextSymbol();
    script.SkipCount();
    Require(ReadCodes(fMembers, kWhere), token::kListEnd, kWhere);
}

void ENameList::Select(const ESwitch& applied) {
    if (applied.Kind != SwitchKind::OwnList && applied.Kind != SwitchKind::OtherList) {
        ReportError(Error::InvalidSelect, {}, "ENameList::Select");
    }
    fRedirect = applied.FirstCode;
}

const ENameList* ENameListArray::FindActive(Symbol code) const {
    const ENameList* list = Find(code);
    return list && list->Redirect() != 0 ? Find(list->Redirect()) : list;
}

}  // namespace tavolin
