#pragma once

#include "document/document.h"
#include "document/periods/script_mirror.h"

namespace tavolin {

/// A calculation that is split into periods, each a document with its own script and values, which share the
/// year's compiled definitions. The main document has the windows; its own script serves them, follows the
/// periods' values, and is not saved.
///
/// An amount is shared out over the periods by their days and read as their sum. A balance is kept whole in the one
/// period that shows it. Any other value is written to every period and read from the first that has it.
class TTavoMainDoc final : public TTavoDoc {
public:
    explicit TTavoMainDoc(DocumentHost& host) : TTavoDoc(host) { KeepDefinitions(); }
    ~TTavoMainDoc() override;

    /// Also makes the first period, which covers the whole document.
    Error InitDoc(std::string_view caseNo, int year) override;
    void FreeDoc() override;
    void UpdateAllForms() override;

    /// Takes day and month from the date. Refused once the document is changed, and at the end of a period.
    Error CreatePeriode(std::string_view date) override;
    Error CreatePeriods(std::span<const std::string> dates) override;
    std::shared_ptr<TDocArray> CreateDocArray(DateRange range = {}) override;

    ReadResult<std::string> GetVarValue(std::string_view name, ValueFormat format = {}, DateRange range = {}) override;
    Error SetVarValue(std::string_view name, std::string_view value, const WriteOptions& options = {}) override;
    /// Each period takes its part, rounded so that the periods add up to the value as a split by days does.
    Error SetVarValueInParts(std::string_view name, std::string_view value,
                             std::span<const DecimalReal> parts) override;
    Error SetVarValueByKey(const VarKey& key, std::string_view value, const WriteOptions& options = {}) override;
    Error SetVarAmount(std::string_view name, std::string_view amount, const WriteOptions& options = {}) override;
    Error SetVarAmountByKey(const VarKey& key, std::string_view amount, const WriteOptions& options = {}) override;
    Error RunProcedure(std::string_view name, DateRange range = {}) override;
    Error AcceptTypedValue(Symbol variable, DateRange range = {}) override;
    void AcceptScriptChanges() override;

private:
    using PeriodWrite = std::function<Error(TTavoDoc& period, const WriteOptions& options)>;
    /// A number that a write gives a variable of this document, or adds to it. The variable may be null, and the
    /// number missing when the text is none.
    struct SharedNumber {
        const VariableNode* Variable;
        std::optional<long double> Amount;
        bool Added = false;
    };

    /// Leaves the main script and the forms behind the periods.
    Error SplitPeriod(std::string_view date);
    void InsertPeriod(std::size_t index, std::unique_ptr<TTavoDoc> period);
    DateRange OrWholeYear(DateRange range) const;
    /// The periods' values of each number add up to what the write gives them, shared by their days.
    Error WritePeriods(const VarInfo* record, const WriteOptions& options, const PeriodWrite& write,
                       std::initializer_list<SharedNumber> numbers = {});
    void PassOnChanges(DateRange range, Symbol except = 0);
    Error PassOn(Symbol code, DateRange range, bool typed);

    std::vector<std::unique_ptr<TTavoDoc>> fOwnedPeriods;
    ScriptMirror fMirror{*this};
};

}  // namespace tavolin
