#pragma once

#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "script/objects/object.h"

namespace tavolin {

struct LiveObjects;

enum class SwitchKind { Enable, Disable, DisplayOnly, Input, Link, OwnList, OtherList };

/// What a select clause tells its object to do.
struct ESwitch {
    SwitchKind Kind = SwitchKind::Enable;
    /// The form of a `Link`, or the list of an `OtherList`.
    Symbol FirstCode = 0;
    /// The field at which the form of a `Link` opens.
    Symbol SecondCode = 0;
};

/// An object that may carry a select clause: a switch that is applied once, or a variable with cases
/// whose switches are applied as the variable changes.
class ESelect : public EObject {
public:
    using EObject::EObject;
    ~ESelect() override;

    /// Applies the switch of the case that the variable now matches, unless that was applied last.
    void Evaluate();

protected:
    /// Reads the clause after its option letter, and applies it.
    void BuildSelect();
    /// Whether the document evaluates the clause from now on; not yet while it is being built.
    bool IsLinked() const { return fLive != nullptr; }
    virtual void Select(const ESwitch& applied) = 0;

private:
    struct AnyValue {};
    struct TrueValue {};
    using CaseValue = std::variant<AnyValue, TrueValue, int, std::string>;

    struct Case {
        CaseValue Value;
        ESwitch Switch;

        bool Match(std::string_view text) const;
    };

    CaseValue ReadCaseValue() const;
    ESwitch ReadSwitch() const;

    Symbol fVariable = 0;
    /// The default first; of several that match, the last applies.
    std::vector<Case> fCases;
    const Case* fApplied = nullptr;
    std::shared_ptr<LiveObjects> fLive;
    std::list<ESelect*>::iterator fLink;
};

/// Conditions hold unless their value is empty or exactly "0".
constexpr bool IsTrueText(std::string_view text) {
    return !text.empty() && text != "0";
}

}  // namespace tavolin
