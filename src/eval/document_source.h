#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"

// All that the evaluator knows of documents. The document layer implements both interfaces.

namespace tavolin {

class TNoteHandler;
class TPrintOptions;
class TVarList;
struct VarInfo;

/// The document index that stands for all documents of a range together, and for the range's main document.
inline constexpr int kAllDocuments = -1;

/// Reads a number with the decimals of its variable.
inline constexpr int kOwnDecimals = -1;

/// A variable's value as it is shown: a number has a decimal comma, and is blank when it has no value.
struct VariableText {
    Error Result = Error::None;
    std::string Text;
    bool IsNumber = false;
};

/// One document: a whole calculation, or one of its periods.
class DocumentSource {
public:
    virtual ~DocumentSource() = default;

    /// "(Uden navn)" until the document has a file.
    virtual std::string DocumentName() const = 0;
    /// The program version that the description of the document's tax year names.
    virtual std::string ProgramVersion() const = 0;
    virtual const TPrintOptions& GetPrintOptions() const = 0;

    /// A text whole, a number with so many decimals. `IsNumber` is not read.
    virtual VariableText ReadVariable(std::string_view name, int decimals) = 0;
    /// Stores a value for a printout's own use: runs no procedure and does not mark the document as changed.
    virtual Error WriteVariable(std::string_view name, std::string_view text) = 0;

    virtual const TVarList& VariableTable() const = 0;
    /// The table record that the script variable of this name is linked to, or null.
    virtual const VarInfo* GetVarAttributes(std::string_view name) const = 0;
    /// The texts of the script's text list of this name, in order; nothing when the script has no such list.
    virtual std::optional<std::vector<std::string>> TextList(std::string_view name) const = 0;

    /// The note handler, or null unless it exists and is initialised.
    virtual TNoteHandler* RunningNotes() = 0;
};

/// The period documents that overlap a range of dates. There is always at least one.
class DocumentRange {
public:
    virtual ~DocumentRange() = default;

    virtual int Count() const = 0;
    /// The document at an index below `Count()`; a negative index gives the main document, which made the range.
    virtual DocumentSource& Source(int index) const = 0;

    /// The value in the document at `index`, or over all documents for a negative one.
    virtual VariableText GetValue(std::string_view name, int decimals, int index) = 0;
    /// While a printout is repeated per country: collects the variable's amounts per country and gives that of the
    /// current one, with a decimal comma. Nothing outside country mode, or when it has no amount for the country.
    virtual std::optional<std::string> CountryValue(std::string_view name, int decimals) = 0;
};

}  // namespace tavolin
