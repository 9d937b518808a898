#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/variables/var_info.h"
#include "core/error.h"

namespace tavolin {

class EFormulaBase;
class VarTable;
struct VariableNode;

/// What the variable table needs of a calculation document to carry balances forward.
class BalanceDocument {
public:
    virtual ~BalanceDocument() = default;

    /// The value of the record's variable: a number with its own decimals, and empty when it has no value.
    virtual Error ReadValue(const VarInfo& record, std::string& text) = 0;
    /// Sets the record's variable, with no procedure and not silently. A number comes with a decimal point.
    virtual Error WriteValue(const VarInfo& record, std::string_view text) = 0;
    /// `TVarList::FindByKey` in the document's own table.
    virtual const VarInfo* FindVarByKey(const VarKey& key) const = 0;
};

/// One document's variable table: the year's records, which all its documents share, linked to the variables of that
/// document's script. Look-ups give null when they find nothing.
class TVarList {
public:
    /// Links each variable to its record, unless `variables` is null. Raises `Error::UndefinedVariable` for a record
    /// whose name the script does not define.
    TVarList(std::shared_ptr<const VarTable> table, EFormulaBase* variables);
    TVarList(const TVarList&) = delete;
    TVarList& operator=(const TVarList&) = delete;

    /// Major and minor.
    std::array<int, 2> Version() const;
    /// All records, in the order of their packed keys.
    std::span<const VarInfo> Records() const;
    /// The record's variable in this document's script; null in a table built without a script.
    VariableNode* Link(const VarInfo& record) const;
    /// The record that the variable of this code takes its period rules from, the last of its name in the file; null
    /// in a table built without a script.
    const VarInfo* RecordOf(Symbol code) const;
    /// The records that match a key, in that same order.
    std::vector<const VarInfo*> FindMatches(const VarKey& key) const;

    /// For a key with an "Alle" part, the first match. For any other, the first principal match or else the last;
    /// when there is none, lmp, blt and pt are widened to "Uspecificeret", first one at a time and then together.
    const VarInfo* FindByKey(const VarKey& key) const;
    /// The first principal record with exactly this name, else the last with it.
    const VarInfo* FindByName(std::string_view name) const;
    /// The first principal record with exactly this name.
    const VarInfo* FindFlaggedByName(std::string_view name) const;

    /// The year change: moves each closing year balance to its opening balance and zeroes it, unless it is a
    /// formula. A balance that cannot be read or stored stays where it is.
    void CaptureUltimoValues(BalanceDocument& document) const;
    /// Copies each closing range balance to the same key of the next period, and stops at the first failure.
    Error ForEach(BalanceDocument& source, BalanceDocument& target) const;

private:
    void Link(const EFormulaBase& variables);
    const VarInfo* FindWidened(const VarKey& key) const;
    const VarInfo* FindExact(const VarKey& key) const;

    bool IsNumber(const VarInfo& record) const;

    std::shared_ptr<const VarTable> fTable;
    EFormulaBase* fVariables;
};

}  // namespace tavolin
