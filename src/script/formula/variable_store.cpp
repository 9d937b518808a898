#include "script/formula/variable_store.h"

#include <utility>

namespace tavolin {

std::shared_ptr<const VariableStore::Shared> VariableStore::Share() {
    auto shared = std::make_shared<Shared>();
    shared->Links = fLinks.Share();
    if (!fSharedIds) {
        fSharedIds = std::make_shared<const EHashLong>(std::exchange(fIds, EHashLong()));
    } else if (fIds.Count() > 0) {
        auto ids = std::make_shared<EHashLong>();
        ids->Reserve(fCount);
        for (VariableId id = 0; id < fCount; ++id) ids->Insert((*this)[id].Code, id + 1);
        fSharedIds = std::move(ids);
        fIds = EHashLong();
    }
    shared->Ids = fSharedIds;
    shared->Variables.reserve(fCount);
    for (VariableId id = 0; id < fCount; ++id) shared->Variables.push_back((*this)[id]);
    shared->Pass = fPass;
    return shared;
}

void VariableStore::Start(const Shared& shared) {
    fLinks.Start(shared.Links);
    fSharedIds = shared.Ids;
    fIds = EHashLong();
    fBlocks.clear();
    fCount = 0;
    for (const VariableNode& variable : shared.Variables) Append() = variable;
    fPass = shared.Pass;
}

VariableNode& VariableStore::Append() {
    if (fCount == fBlocks.size() * kBlockSize) {
        fBlocks.push_back(std::make_unique<std::array<VariableNode, kBlockSize>>());
    }
    return (*this)[fCount++];
}

VariableNode* VariableStore::Find(Symbol code) const {
    const std::uint32_t found = FindId(code);
    return found == 0 ? nullptr : &(*this)[found - 1];
}

VariableId VariableStore::FindOrAdd(Symbol code) {
    if (const std::uint32_t found = FindId(code)) return found - 1;
    Append().Code = code;
    const VariableId id = fCount - 1;
    fIds.Insert(code, id + 1);
    return id;
}

void VariableStore::AddDependent(VariableNode& variable, VariableId dependent) {
    if (variable.FirstDependent != 0 && fLinks[variable.FirstDependent].Dependent == dependent) return;
    fLinks.push_back({dependent, variable.FirstDependent});
    variable.FirstDependent = static_cast<std::uint32_t>(fLinks.size() - 1);
}

void VariableStore::Enter(VariableNode& variable, long double number) {
    variable.Entered = variable.Held = true;
    // Both are rounded to the variable's decimals, and a decimal number rounds to one real only.
    if (variable.Number != number) {
        variable.Number = number;
        InvalidateDependents(variable);
    }
}

void VariableStore::Enter(VariableNode& variable, std::string_view text) {
    variable.Entered = variable.Held = true;
    if (variable.Text != text) {
        variable.Text = text;
        InvalidateDependents(variable);
    }
}

template <typename Visit>
void VariableStore::Propagate(const VariableNode& variable, Visit visit) {
    const auto walk = [&](const auto& links) {
        std::uint32_t link = variable.FirstDependent;
        for (;;) {
            for (; link != 0; link = links[link].Next) {
                VariableNode& dependent = (*this)[links[link].Dependent];
                if (visit(dependent)) fPendingLists.push_back(dependent.FirstDependent);
            }
            if (fPendingLists.empty()) return;
            link = fPendingLists.back();
            fPendingLists.pop_back();
        }
    };
    // Every edit walks here, and the links of a store mostly lie in one part.
    if (const Link* links = fLinks.Contiguous()) return walk(links);
    walk(fLinks);
}

void VariableStore::InvalidateDependents(const VariableNode& variable) {
    Propagate(variable, [](VariableNode& dependent) {
        if (dependent.Entered || !(dependent.Held || dependent.Transient)) return false;
        dependent.Held = dependent.Transient = false;
        return true;
    });
}

void VariableStore::Uncache(VariableNode& variable) {
    const auto release = [this](VariableNode& formula) {
        formula.PassStamp = fPass;
        formula.Held = false;
        formula.Transient = true;
    };
    release(variable);
    Propagate(variable, [&release](VariableNode& dependent) {
        const bool cached = dependent.Held && !dependent.Entered;
        if (cached) release(dependent);
        return cached;
    });
}

void VariableStore::NewPass() {
    if (++fPass != 0) return;
    for (VariableId id = 0; id < fCount; ++id) (*this)[id].PassStamp = 0;
    fPass = 1;
}

}  // namespace tavolin
