#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/date_value.h"
#include "core/decimal_rounding.h"
#include "core/files/system_file.h"
#include "document/document_options.h"
#include "eval/document_source.h"
#include "script/formula/formula_base.h"

// The document itself holds the year's script and its values. What is done with it has units of its own:
// file/opening.h, file/saving.h, text_import.h, screen_forms.h, document_notes.h and year_change/.

namespace tavolin {

class DocumentHost;
class DocumentNotes;
class DocumentView;
class EDocument;
class EDocumentAPI;
class TDocArray;
class TTavoVersionInfo;
class TTavoXMLScriptFile;
struct LoadedYear;
struct VarKey;

/// How a value is written.
struct WriteOptions {
    /// The document does not count as changed.
    bool Silent = false;
    /// The days that an amount belongs to; each period gets its share. Without a start: the whole document.
    DateRange Range;
    /// A procedure of the script to run afterwards.
    std::string_view Procedure;
};

/// The calculation of one client for one tax year. Nearly everything needs a successful `InitDoc` first.
class TTavoDoc : public DocumentSource {
public:
    /// `parent` is the main document of a period document, whose year, file name and notes it shares.
    explicit TTavoDoc(DocumentHost& host, TTavoDoc* parent = nullptr);
    ~TTavoDoc() override;

    /// Starts the year's script and opens its first form, hidden. An empty case number becomes "DummySagsNr".
    /// After a failure or an exception the document is only fit to be destroyed.
    virtual Error InitDoc(std::string_view caseNo, int year);
    /// Stores the options, closes the windows and stops the notes. The script lives on until the destructor, so this
    /// may be called from a handler of the document's own windows. The destructor calls it too.
    virtual void FreeDoc();
    /// Starts the document again, empty and unnamed, in another year, and lets `fill` give it its values. If either
    /// fails, the former year is back as it was, though without its notes.
    Error ReplaceYear(int year, const std::function<Error()>& fill);
    bool IsInitialised() const;
    /// Whether this is the script of the present year, and that has not been closed.
    bool HasScript(const EDocument& script) const;

    DocumentHost& Host() const { return fHost; }
    DocumentView& View() const;
    EDocumentAPI& Script() const;
    TTavoXMLScriptFile& Description() const;
    const TTavoVersionInfo& Versions() const;
    DocumentOptions& Options();
    DocumentNotes& Notes() const;
    int Year() const;
    const std::string& CaseNo() const { return fCaseNo; }

    /// Empty while the document is unnamed.
    const std::filesystem::path& GetFilePath() const { return fParent ? fParent->GetFilePath() : fFilePath; }
    /// `stamp` is the file as it was read or written here; without one, nothing is known of what is on disk.
    void SetFilePath(std::filesystem::path path, std::optional<FileStamp> stamp = {});
    /// The file as this program last read or wrote it.
    const std::optional<FileStamp>& GetFileStamp() const { return fParent ? fParent->GetFileStamp() : fFileStamp; }
    /// The file's name without folder and extension, or "(Uden navn)".
    std::string DocumentName() const override;

    /// Whether this document or one of its periods has changes to save.
    bool IsModified() const;
    void SetModified() { fModified = true; }
    void ClearModified();

    /// Shows or hides the main form. Only a shown document puts questions to the user.
    void Show(bool show);
    bool IsInteractive() const { return fInteractive; }
    /// While set, the script's dialog boxes answer "OK" unseen.
    void SetDialogsSuppressed(bool suppressed) { fDialogsSuppressed = suppressed; }
    bool DialogsSuppressed() const { return fDialogsSuppressed; }
    /// A calculation refuses to close while it or one of its periods is printing.
    void SetPrinting(bool printing) { (fParent ? fParent : this)->fPrinting = printing; }
    bool IsPrinting() const { return (fParent ? fParent : this)->fPrinting; }
    /// These two reach the forms of the periods too.
    virtual void UpdateAllForms();
    void RedrawForms(bool remeasure);

    /// Null unless this is a period document.
    TTavoDoc* Parent() const { return fParent; }
    /// The documents that hold the values, in date order: the period documents, or else this one alone.
    std::span<TTavoDoc* const> Periods() const { return fPeriods; }
    bool HasPeriods() const { return fPeriods.front() != this; }
    DateRange Period() const;
    /// Also writes "StartDato" and "SlutDato". After a failure the document has no dates.
    Error SetPeriod(DateRange period);
    /// Splits the period that holds the date so that one ends there. Only a main document can.
    virtual Error CreatePeriode(std::string_view /*date*/) { return Error::IllegalCall; }
    /// Splits at each date in turn and stops at the first that fails. The script and the forms follow the periods
    /// once, after the last split, so that each period costs as much to make as the first.
    virtual Error CreatePeriods(std::span<const std::string> dates);
    /// The start date, then the end date of each period.
    std::vector<std::string> GetPeriodTexts() const;
    /// The periods that overlap the range, by default the tax year. A plain document ignores the range.
    virtual std::shared_ptr<TDocArray> CreateDocArray(DateRange range = {});
    /// Runs "EjerSkift" in each period and carries its closing balances on to the next.
    Error RecalcEjerSkift();

    /// A value as text; empty when the range misses the document's period.
    virtual ReadResult<std::string> GetVarValue(std::string_view name, ValueFormat format = {}, DateRange range = {});
    ReadResult<std::string> GetVarValueByKey(const VarKey& key, ValueFormat format = {}, DateRange range = {});
    /// A text whole, a number without decimals; empty when it cannot be read.
    std::string GetVarText(std::string_view name) { return GetVarValue(name, {.Decimals = 0}).Value; }
    /// A value of the document's own script with all its decimals, of which `GetVarValue` gives at most three.
    ReadResult<std::string> GetExactValue(Symbol code) const;
    /// A number written to "EG.X" is also added to X, and a municipality passes through its field on the main form.
    virtual Error SetVarValue(std::string_view name, std::string_view value, const WriteOptions& options = {});
    /// A number whose exact part in each period is known, as dated amounts give it: the parts, in the order of
    /// `Periods()`, add up to the value. A document without periods takes the value.
    virtual Error SetVarValueInParts(std::string_view name, std::string_view value,
                                     std::span<const DecimalReal> /*parts*/) {
        return SetVarValue(name, value);
    }
    /// A number written to an "Engangs" key is also added to the "Periode" key.
    virtual Error SetVarValueByKey(const VarKey& key, std::string_view value, const WriteOptions& options = {});
    /// These add an amount to the variable, and to its companion as above.
    virtual Error SetVarAmount(std::string_view name, std::string_view amount, const WriteOptions& options = {});
    virtual Error SetVarAmountByKey(const VarKey& key, std::string_view amount, const WriteOptions& options = {});
    /// Runs in each period that overlaps the range. An empty name does nothing.
    virtual Error RunProcedure(std::string_view name, DateRange range = {});
    /// To be called when a field has accepted an entry, before anything is read again: marks the document changed,
    /// and a main document passes the value, and whatever the field's procedure set, on to the periods in `range`,
    /// which is that of the field's window.
    virtual Error AcceptTypedValue(Symbol variable, DateRange range = {});
    /// Called by the script: a main document passes on what any other procedure has set.
    virtual void AcceptScriptChanges() {}

    const VariableNode* FindVar(std::string_view name) const;
    /// The variable's record in the year's variable table; null for none, and for a null variable.
    const VarInfo* RecordOf(const VariableNode* variable) const;
    const VarInfo* FindVarByKey(const VarKey& key) const;
    /// What a number written to this variable is also added to: X for "EG.X", and the "Periode" key for an "Engangs"
    /// key. Null when there is none.
    const VariableNode* TotalOf(std::string_view name) const;
    /// `key` is the one that found the record.
    const VariableNode* TotalOf(const VarInfo& record, VarKey key) const;

    std::string ProgramVersion() const override;
    const TPrintOptions& GetPrintOptions() const override;
    /// Takes over all but the office's language. Period documents print with the options of their main document.
    void SetPrintOptions(const TPrintOptions& options);
    VariableText ReadVariable(std::string_view name, int decimals) override;
    Error WriteVariable(std::string_view name, std::string_view text) override;
    const TVarList& VariableTable() const override;
    const VarInfo* GetVarAttributes(std::string_view name) const override;
    std::optional<std::vector<std::string>> TextList(std::string_view name) const override;
    TNoteHandler* RunningNotes() override;

protected:
    void SetPeriods(std::vector<TTavoDoc*> periods) { fPeriods = std::move(periods); }
    /// Keeps what the year's script compiles to, for period documents to start from.
    void KeepDefinitions() { fKeepsDefinitions = true; }

private:
    Error LoadDescription();
    Error StartScript();
    void SaveOptions();

    DocumentHost& fHost;
    TTavoDoc* const fParent;
    std::vector<TTavoDoc*> fPeriods{this};
    std::string fCaseNo;
    std::filesystem::path fFilePath;
    std::optional<FileStamp> fFileStamp;
    bool fModified = false;
    bool fInteractive = false;
    bool fDialogsSuppressed = false;
    bool fPrinting = false;
    bool fKeepsDefinitions = false;
    /// Null in a period document.
    std::unique_ptr<DocumentNotes> fNotes;
    /// The year change is asked for by the script and the windows of the year that it replaces.
    std::unique_ptr<LoadedYear> fFormerYear;
    std::unique_ptr<LoadedYear> fYear;
};

}  // namespace tavolin
