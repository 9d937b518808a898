#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tavolin {

/// The outcome of an operation: an index into the error table. Some outcomes other than `None` are no failures.
enum class [[nodiscard]] Error : std::int32_t {
    None = 0,
    Unspecified = 1,
    OutOfMemory = 2,
    InvalidName = 3,
    InvalidValue = 4,
    BadExpression = 5,
    WrongType = 6,
    UndefinedVariable = 7,
    AlreadyDefined = 8,
    UndefinedTerm = 9,
    Arithmetic = 10,
    IllegalArrayOperation = 11,
    UnexpectedSymbol = 12,
    IllegalIdent = 13,
    IllegalTextCharacter = 14,
    Script = 15,
    DoubleDefinition = 16,
    UnresolvedPlaceholder = 17,
    FormulaNotAllowed = 18,
    InvalidSelect = 19,
    UnmatchedEndIf = 20,
    TextTooLong = 21,
    TooManyVariables = 22,
    Resource = 23,
    ProcedureNotFound = 24,
    FormNotDefined = 25,
    Printing = 26,
    PrinterNotInstalled = 27,
    PrintCancelled = 28,
    WordNotAvailable = 29,
    WordCall = 30,
    TemplateNotFound = 31,
    NoDocuments = 32,
    CorruptTemplate = 33,
    IllegalCall = 34,
    InvalidParameter = 35,
    DocumentFormat = 36,
    Read = 37,
    Write = 38,
    FileNotFound = 39,
    CanClose = 40,
    CannotClose = 41,
    DocumentChanged = 42,
    Cancelled = 43,
    Communication = 44,
    NoServer = 45,
    CaseNotOpen = 46,
    YearNotInstalled = 47,
    AlreadyLoaded = 48,
    OtherYear = 49,
    OtherCase = 50,
    AlreadyOpen = 51,
    UserNotFound = 52,
    AlreadyOpenFailure = 53,
    HasSubDocuments = 54,
    ReadDenied = 55,
    WriteDenied = 56,
    ExclusiveWriteDenied = 57,
    ExclusiveDenied = 58,
    InteractiveDenied = 59,
    ReadRequired = 60,
    WriteRequired = 61,
    ExclusiveWriteRequired = 62,
    ExclusiveRequired = 63,
    InteractiveRequired = 64,
    DuplicateVariable = 65,
    NoNoteServer = 66,
    NoteServer = 67,
    NotAvailable = 68,
    NoVariableParameters = 69,
    TagExpected = 70,
    TagWithoutName = 71,
    UnterminatedTag = 72,
    MissingEndTag = 73,
    OverlappingTags = 74,
    AttributeWithoutValue = 75,
    UnterminatedText = 76,
    UnexpectedTag = 77,
    TagNotFound = 78,
    PeriodNotCovered = 79,
};

/// The Danish message and the result code of every error index.
class TErrorTable {
public:
    struct Entry {
        std::uint32_t Code;  ///< The high bit marks a failure.
        std::string_view Message;

        bool Success() const { return Code >> 31 == 0; }
    };

    /// An index outside the table gives a general failure, "Ugyldig fejlkode".
    static Entry GetError(Error index);
    static std::string_view FindMessage(Error index) { return GetError(index).Message; }
    /// As `FindMessage`, but an index outside the table is taken for a communication failure.
    static std::string_view Message(Error index);
    static bool Contains(Error index);
};

/// A deep failure. Its texts are Windows-1252; the extra text names the function that failed.
class ETavoExcpt : public std::runtime_error {
public:
    explicit ETavoExcpt(Error index, std::string_view message = {}, std::string_view extraText = {},
                        bool fatal = false);

    Error Index() const { return fIndex; }
    std::string_view Message() const { return what(); }
    const std::string& ExtraText() const { return fExtraText; }
    /// Whether the program is unfit to go on. It only selects the caption of the error box.
    bool Fatal() const { return fFatal; }

private:
    Error fIndex;
    std::string fExtraText;
    bool fFatal;
};

/// A failure that the adviser can mend, no fault of the program: its message, with the reason, is shown plainly.
class EPlainFailure : public ETavoExcpt {
public:
    EPlainFailure(Error index, std::string_view message) : ETavoExcpt(index, message) {}
};

}  // namespace tavolin
