#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "script/formula/hash_long.h"
#include "script/formula/shared_prefix.h"
#include "script/formula/variable_node.h"

namespace tavolin {

/// A variable's place in the order of creation, from 0.
using VariableId = std::uint32_t;

/// The variables of a script, and which formulas depend on which of them.
class VariableStore {
    struct Link {
        VariableId Dependent;
        std::uint32_t Next;
    };

public:
    /// The variables as they stand at one moment, from which other stores of the same script can start. The codes
    /// and the links between the variables are shared with the store that made it; the variables are a copy.
    struct Shared {
        std::shared_ptr<const std::vector<Link>> Links;
        std::shared_ptr<const EHashLong> Ids;
        std::vector<VariableNode> Variables;
        std::uint32_t Pass = 1;
    };

    /// From here on, codes and links that are added are this store's own.
    std::shared_ptr<const Shared> Share();
    /// Replaces all variables by those shared.
    void Start(const Shared& shared);

    VariableId Count() const { return fCount; }

    VariableNode& operator[](VariableId id) const { return (*fBlocks[id / kBlockSize])[id % kBlockSize]; }

    /// Makes room for so many variables, and so many mentions of them in formulas, in all.
    void Reserve(std::size_t variables, std::size_t mentions) {
        fIds.Reserve(variables);
        fLinks.reserve(mentions);
    }

    VariableNode* Find(Symbol code) const;

    /// The variable with the code; an undefined one is made when there is none.
    VariableId FindOrAdd(Symbol code);

    void AddDependent(VariableNode& variable, VariableId dependent);

    template <typename Visit>
    void ForEachDependent(const VariableNode& variable, Visit visit) const {
        for (std::uint32_t link = variable.FirstDependent; link != 0; link = fLinks[link].Next) {
            visit((*this)[fLinks[link].Dependent]);
        }
    }

    /// Stores an entered value. Only a value that differs invalidates what depends on it.
    void Enter(VariableNode& variable, long double number);
    void Enter(VariableNode& variable, std::string_view text);

    /// Drops every cached result that depends on a variable that was changed.
    void InvalidateDependents(const VariableNode& variable);

    /// Keeps a result that was just calculated, and all that were calculated from it, from outlasting this pass.
    void Uncache(VariableNode& variable);

    /// Each read is a pass, in which a formula is evaluated at most once.
    std::uint32_t Pass() const { return fPass; }
    void NewPass();

private:
    static constexpr VariableId kBlockSize = 256;

    /// The id plus one, or 0.
    std::uint32_t FindId(Symbol code) const {
        const std::uint32_t shared = fSharedIds ? fSharedIds->Find(code) : 0;
        return shared != 0 ? shared : fIds.Find(code);
    }
    VariableNode& Append();

    /// Visits the dependents of the variable, and in turn those of each one for which `visit` gives true.
    template <typename Visit>
    void Propagate(const VariableNode& variable, Visit visit);

    /// Blocks rather than one vector, because the variable table holds on to the nodes' addresses.
    std::vector<std::unique_ptr<std::array<VariableNode, kBlockSize>>> fBlocks;
    VariableId fCount = 0;
    /// Hold each id plus one: those that the store started with, and those that it has added since.
    std::shared_ptr<const EHashLong> fSharedIds;
    EHashLong fIds;
    /// Link 0 ends every list.
    SharedPrefix<Link> fLinks = [] {
        SharedPrefix<Link> links;
        links.push_back({});
        return links;
    }();
    std::vector<std::uint32_t> fPendingLists;
    std::uint32_t fPass = 1;
};

}  // namespace tavolin
