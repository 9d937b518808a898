#pragma once

#include <vector>

#include "script/objects/object_array.h"
#include "script/objects/select.h"

namespace tavolin {

/// A named list of symbol codes: forms that belong together, or the menus of a menu line.
class ENameList : public ESelect {
public:
    using ESelect::ESelect;

    void Build();

    const std::vector<Symbol>& Members() const { return fMembers; }
    /// The list that its select clause makes this one stand for; no code while it stands for itself.
    Symbol Redirect() const { return fRedirect; }

private:
    void Select(const ESwitch& applied) override;
    void ReadMembers();

    std::vector<Symbol> fMembers;
    Symbol fRedirect = 0;
};

class ENameListArray : public EObjectArray<ENameList> {
public:
    /// The list with that code or, one step only, the list that it stands for. Null when either is missing.
    const ENameList* FindActive(Symbol code) const;
};

}  // namespace tavolin
