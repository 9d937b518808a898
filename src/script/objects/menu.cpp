#include "script/objects/menu.h"

#include "script/document/document.h"

namespace tavolin {
namespace {

constexpr std::string_view kItemWhere = "EMenuItem::Build";
constexpr std::string_view kMenuWhere = "EMenu::Build";

std::string ReadCaptionOption(EScript& script) {
    script.Expect(token::kOption);
    script.Expect(option::kCaption);
    return ReadCaption(script);
}

/// The option has no effect on the menus that are shown.
void SkipHotKey(EScript& script) {
    script.GetByte();
    script.Expect(token::kOptionEnd);
}

}  // namespace

EMenuItem::EMenuItem(EDocument& document, const EMenu& submenu)
    : ESelect(document, submenu.Id()), fCaption(submenu.Caption()), fSubmenu(&submenu) {}

void EMenuItem::Build() {
    EScript& script = Script();
    SetId(script.ReadIdent());
    fCaption = ReadCaptionOption(script);
    fEnabled = !fCaption.empty() && fCaption.front() != '-';

    Token next = script.NextSymbol();
    for (; next == token::kOption; next = script.NextSymbol()) ReadOption();
    Require(fTrigger.ReadProcedure(*this, next), token::kDefinitionEnd, kItemWhere);
}

void EMenuItem::ReadOption() {
    switch (Script().NextSymbol()) {
        case option::kEvent:
            if (fTrigger.EventAction) BuildError(Error::DoubleDefinition, "'event' er allerede defineret", kItemWhere);
            fTrigger.EventAction = EEventAct::Build(*this);
            break;
        case option::kSelect: BuildSelect(); break;
        case option::kHotKey: SkipHotKey(Script()); break;
        default: BuildErrorSymbol(kItemWhere);
    }
}

void EMenuItem::Select(const ESwitch& applied) {
    if (applied.Kind != SwitchKind::Enable && applied.Kind != SwitchKind::Disable) {
        ReportError(Error::InvalidSelect, "Ugyldig 'select' kommando", "EMenuItem::Select");
    }
    const bool enable = applied.Kind == SwitchKind::Enable;
    if (enable == fEnabled) return;
    fEnabled = enable;
    if (IsLinked()) Document().SetMenuItemEnabled(Id(), enable);
}

bool EMenuItem::HasAction(EventActionKind one, EventActionKind other) const {
    return fTrigger.EventAction && (fTrigger.EventAction->Kind == one || fTrigger.EventAction->Kind == other);
}

bool EMenuItem::OpensForm() const {
    return HasAction(EventActionKind::OpenForm, EventActionKind::OpenMember);
}

bool EMenuItem::StepsList() const {
    return HasAction(EventActionKind::NextMember, EventActionKind::PreviousMember);
}

std::optional<EEventAct> EMenuItem::GetPrintAction() const {
    return HasAction(EventActionKind::PrintForm, EventActionKind::PrintList) ? fTrigger.EventAction : std::nullopt;
}

void EMenuItem::Execute() const {
    if (fEnabled) fTrigger.Fire(Document());
}

void EMenuItem::RunProcedure() const {
    if (fEnabled && fTrigger.Procedure) fTrigger.Procedure->Run();
}

void EMenu::Build() {
    EScript& script = Script();
    SetId(script.ReadIdent());
    fCaption = ReadCaptionOption(script);

    Token next = script.NextSymbol();
    for (; next == token::kOption; next = script.NextSymbol()) {
        if (script.NextSymbol() != option::kHotKey) BuildErrorSymbol(kMenuWhere);
        SkipHotKey(script);
    }
    if (next == token::kList) {
        ReadItems();
        next = script.NextSymbol();
    }
    Require(next, token::kDefinitionEnd, kMenuWhere);
}

void EMenu::ReadItems() {
    EScript& script = Script();
    script.Expect(object_kind::kMenuItem);
    script.SkipCount();
    Token next = script.NextSymbol();
    for (; next == token::kReference; next = script.NextSymbol()) {
        RequireRoom(fItems.size(), kMenuWhere);
        fItems.push_back(&ReadItem());
        script.Expect(token::kReferenceEnd);
    }
    Require(next, token::kListEnd, kMenuWhere);
}

EMenuItem& EMenu::ReadItem() {
    const Token kind = Script().NextSymbol();
    const Symbol code = Script().ReadIdent();
    if (kind == object_kind::kMenu) return SubmenuItem(code);
    if (kind != object_kind::kMenuItem) BuildErrorSymbol(kMenuWhere);
    EMenuItem* item = Document().Objects().MenuItems.Find(code);
    if (!item) BuildError(Error::Script, "Ukendt menupunkt", kMenuWhere);
    return *item;
}

/// The document knows only the menus that have been read to their end, so none can contain itself.
EMenuItem& EMenu::SubmenuItem(Symbol code) {
    ScriptObjects& objects = Document().Objects();
    const EMenu* submenu = objects.Menus.Find(code);
    if (!submenu) BuildError(Error::Script, "Ukendt undermenu", kMenuWhere);
    if (EMenuItem* item = objects.MenuItems.Find(code); item && item->Submenu() == submenu) return *item;
    RequireRoom(objects.MenuItems.GetCount(), kMenuWhere);
    return objects.MenuItems.Add(std::make_unique<EMenuItem>(Document(), *submenu));
}

}  // namespace tavolin
