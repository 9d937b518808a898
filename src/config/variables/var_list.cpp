#include "config/variables/var_list.h"

#include "config/variables/var_table.h"
#include "script/formula/formula_base.h"

namespace tavolin {
namespace {

struct Widening {
    bool Lmp = false;
    bool Blt = false;
    bool Pt = false;
};

constexpr Widening kWidenings[] = {
    {},
    {.Lmp = true},
    {.Blt = true},
    {.Pt = true},
    {.Lmp = true, .Blt = true},
    {.Lmp = true, .Pt = true},
    {.Blt = true, .Pt = true},
    {.Lmp = true, .Blt = true, .Pt = true},
};

/// False when the part should be widened but cannot be.
template <typename Part>
bool WidenIf(bool wanted, Part& part) {
    if (!wanted) return true;
    if (!IsWidenable(part)) return false;
    part = Part::Uspecificeret;
    return true;
}

}  // namespace

TVarList::TVarList(std::shared_ptr<const VarTable> table, EFormulaBase* variables)
    : fTable(std::move(table)), fVariables(variables) {
    if (variables) Link(*variables);
}

void TVarList::Link(const EFormulaBase& variables) {
    for (const VarTable::Entry& entry : fTable->FileOrder()) {
        if (!variables.FindVariable(entry.Code)) {
            throw ETavoExcpt(Error::UndefinedVariable, "VarList opbygning", "TVarList::DoBuild");
        }
    }
}

const VarInfo* TVarList::RecordOf(Symbol code) const {
    if (!fVariables) return nullptr;
    const std::optional<VarTable::Position> at = fTable->FindByCode(code);
    return at ? &Records()[*at] : nullptr;
}

std::span<const VarInfo> TVarList::Records() const {
    return fTable->Records();
}

VariableNode* TVarList::Link(const VarInfo& record) const {
    return fVariables ? fVariables->FindVariable(record.Code) : nullptr;
}

std::array<int, 2> TVarList::Version() const {
    return fTable->Version();
}

std::vector<const VarInfo*> TVarList::FindMatches(const VarKey& key) const {
    std::vector<const VarInfo*> matches;
    for (const VarTable::Position at : fTable->FindMatches(key)) matches.push_back(&Records()[at]);
    return matches;
}

const VarInfo* TVarList::FindByKey(const VarKey& key) const {
    if (!HasAnyPart(key)) return FindWidened(key);
    const std::vector<VarTable::Position> matches = fTable->FindMatches(key);
    return matches.empty() ? nullptr : &Records()[matches.front()];
}

const VarInfo* TVarList::FindWidened(const VarKey& key) const {
    for (const Widening& widening : kWidenings) {
        VarKey wider = key;
        if (WidenIf(widening.Lmp, wider.Lmp) && WidenIf(widening.Blt, wider.Blt) && WidenIf(widening.Pt, wider.Pt)) {
            if (const VarInfo* record = FindExact(wider)) return record;
        }
    }
    return nullptr;
}

const VarInfo* TVarList::FindExact(const VarKey& key) const {
    const VarInfo* found = nullptr;
    for (const VarTable::Position at : fTable->FindMatches(key)) {
        found = &Records()[at];
        if (found->Principal) break;
    }
    return found;
}

const VarInfo* TVarList::FindByName(std::string_view name) const {
    const std::optional<VarTable::Position> at = fTable->FindByName(name);
    return at ? &Records()[*at] : nullptr;
}

const VarInfo* TVarList::FindFlaggedByName(std::string_view name) const {
    const VarInfo* record = FindByName(name);
    return record && record->Principal && !name.empty() ? record : nullptr;
}

}  // namespace tavolin
