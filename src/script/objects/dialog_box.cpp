#include "script/objects/dialog_box.h"

#include <algorithm>

#include "script/document/document.h"

namespace tavolin {
namespace {

constexpr std::string_view kWhere = "EDialogBox::Build";
constexpr std::size_t kMaxLineLength = 179;

}  // namespace

EDialogBox::EDialogBox(EDocument& document) : EObject(document), fLayout(document.Settings().BoxColours) {}

void EDialogBox::Build() {
    EScript& script = Script();
    SetId(script.ReadIdent());
    Token next = script.NextSymbol();
    for (; next == token::kOption; next = script.NextSymbol()) {
        if (!fLayout.Read(script)) BuildErrorSymbol(kWhere);
    }
    for (; next == token::kList; next = script.NextSymbol()) {
        const Token block = script.NextSymbol();
        if (block != option::kLines && block != object_kind::kButton) BuildErrorSymbol(kWhere);
        script.SkipCount();
        Require(block == option::kLines ? ReadLines() : ReadButtons(), token::kListEnd, kWhere);
    }
    Require(next, token::kDefinitionEnd, kWhere);
    if (!fDefaultButton) BuildError(Error::Script, "Ulovlig default trykknap", kWhere);
}

Token EDialogBox::ReadLines() {
    // The margin is used up, so that only the first block gets it.
    for (; fLayout.TopMargin > 0; --fLayout.TopMargin) AddLine({});

    const std::string indent(std::min<std::size_t>(fLayout.LeftMargin, kMaxLineLength), ' ');
    Token next = Script().NextSymbol();
    for (; next == token::kPlainText; next = Script().NextSymbol()) {
        AddLine((indent + Script().GetStr(kFormulaCapacity)).substr(0, kMaxLineLength));
    }
    return next;
}

void EDialogBox::AddLine(std::string line) {
    RequireRoom(fLines.size(), kWhere);
    fLines.push_back(std::move(line));
}

Token EDialogBox::ReadButtons() {
    Token next = Script().NextSymbol();
    for (; next == token::kReference; next = Script().NextSymbol()) {
        const EButton* button = Document().Objects().Buttons.Find(Script().ReadReference(object_kind::kButton));
        if (!button) BuildError(Error::Script, "Ukendt trykknap", kWhere);
        const EButton*& place = fButtons[static_cast<std::size_t>(button->Signal())];
        if (place) BuildError(Error::DoubleDefinition, "Dobbelt definition af trykknap af samme type", kWhere);
        place = button;
        if (!fDefaultButton) fDefaultButton = button;
    }
    return next;
}

}  // namespace tavolin
