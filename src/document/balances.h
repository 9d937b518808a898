#pragma once

#include "config/variables/var_list.h"
#include "document/document.h"

namespace tavolin {

/// A document as the variable table sees it when it carries balances forward.
class DocumentBalances final : public BalanceDocument {
public:
    explicit DocumentBalances(TTavoDoc& document) : fDocument(document) {}

    Error ReadValue(const VarInfo& record, std::string& text) override {
        const ReadResult<std::string> value = fDocument.GetExactValue(record.Code);
        text = value.Value;
        return value.Index;
    }
    Error WriteValue(const VarInfo& record, std::string_view text) override {
        return fDocument.SetVarValue(record.Name, text);
    }
    const VarInfo* FindVarByKey(const VarKey& key) const override { return fDocument.FindVarByKey(key); }

private:
    TTavoDoc& fDocument;
};

}  // namespace tavolin
