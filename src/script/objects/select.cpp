#include "script/objects/select.h"

#include <algorithm>
#include <ranges>

#include "core/number_text.h"
#include "script/document/document.h"

namespace tavolin {
namespace {

constexpr std::string_view kWhere = "ESelect::Build";
constexpr std::string_view kSwitchWhere = "ESwitch::Build";

constexpr Token kCase = 'f';
constexpr Token kEnable = 'i';
constexpr Token kDisable = 'j';
constexpr Token kDisplayOnly = 's';
constexpr Token kInput = 't';

}  // namespace

ESelect::~ESelect() {
    if (fLive) fLive->Selects.erase(fLink);
}

bool ESelect::Case::Match(std::string_view text) const {
    if (const auto* number = std::get_if<int>(&Value)) return *number == LeadingInteger(text);
    if (const auto* wanted = std::get_if<std::string>(&Value)) return *wanted == text;
    return std::holds_alternative<AnyValue>(Value) || IsTrueText(text);
}

void ESelect::Evaluate() {
    const std::string text = Document().GetText(fVariable);
    const Case& matched =
        *std::ranges::find_if(fCases | std::views::reverse, [&](const Case& each) { return each.Match(text); });
    if (&matched == fApplied) return;
    Select(matched.Switch);
    fApplied = &matched;
}

void ESelect::BuildSelect() {
    EScript& script = Script();
    script.Expect(token::kStatement);
    if (!fCases.empty()) BuildError(Error::DoubleDefinition, "'select' er allerede defineret", kWhere);
    const ESwitch fallback = ReadSwitch();

    Token next = script.NextSymbol();
    if (next == token::kIdent) {
        fVariable = script.GetIdent();
        fCases.push_back({AnyValue{}, fallback});
        while ((next = script.NextSymbol()) == kCase) fCases.push_back({ReadCaseValue(), ReadSwitch()});
        Evaluate();
        fLink = Document().Live()->Selects.insert(Document().Live()->Selects.end(), this);
        fLive = Document().Live();
    } else {
        Select(fallback);
    }
    Require(next, token::kOptionEnd, kWhere);
}

/// Also reads the token that opens the case's switch.
ESelect::CaseValue ESelect::ReadCaseValue() const {
    EScript& script = Script();
    const TextOrIdent operand = script.GetTextOrIdent(kCaseCapacity);
    CaseValue value;
    switch (operand.Kind) {
        case token::kStatement: return TrueValue{};
        case token::kNumericText: value = LeadingInteger(operand.Text); break;
        case token::kPlainText: value = operand.Text; break;
        case token::kNumber: value = script.GetNumber(); break;
        default: BuildErrorSymbol(kWhere);
    }
    script.Expect(token::kStatement);
    return value;
}

ESwitch ESelect::ReadSwitch() const {
    EScript& script = Script();
    ESwitch read;
    switch (script.NextSymbol()) {
        case kEnable: read.Kind = SwitchKind::Enable; break;
        case kDisable: read.Kind = SwitchKind::Disable; break;
        case kDisplayOnly: read.Kind = SwitchKind::DisplayOnly; break;
        case kInput: read.Kind = SwitchKind::Input; break;
        case object_kind::kForm: {
            read = {SwitchKind::Link, script.ReadIdent()};
            const Token next = script.NextSymbol();
            if (next == token::kStatementEnd) return read;
            if (next != token::kIdent) BuildError(Error::Script, {}, kSwitchWhere);
            read.SecondCode = script.GetIdent();
            break;
        }
        case object_kind::kNameList:
            if (script.NextSymbol() != token::kIdent) return {SwitchKind::OwnList};
            read = {SwitchKind::OtherList, script.GetIdent()};
            break;
        default: BuildErrorSymbol(kSwitchWhere);
    }
    script.Expect(token::kStatementEnd);
    return read;
}

}  // namespace tavolin
