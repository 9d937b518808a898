#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "eval/document_source.h"
#include "eval/output_lines.h"
#include "notes/column_info.h"

namespace tavolin {

class TParserInfo;
struct VarKey;

/// The result of an operand or an expression. A number has a text too.
struct Operand {
    std::string Text;
    long double Number = 0;
    bool IsNumber = false;
    /// How far a calculated number may lie from its decimal beyond its own last place (see `DecimalReal`).
    double Reach = 0;
};

/// What the codes of one value have set.
struct FormatState {
    int Key = kAllDocuments;  ///< F: the document index.
    int Length = 0;           ///< L
    int Decimals = 0;         ///< D
    bool Negate = false;      ///< O
    /// Cleared by the codes after which a Word cell's literal text is written even when there is no value.
    bool PadText = true;
};

/// What a J code leaves for its caller, beside its lines.
struct JCodeResult {
    /// Option E: the lines are to be laid out as form lines of their own, below the head text.
    bool OwnLines = false;
    std::string HeadText;
    /// The lines are note texts in a table of one column, which the caller may have to wrap.
    bool NoteTextTable = false;
    /// Set by a caller that wants the text below: `GetSkPligt` of the last variable listed.
    bool LiabilityWanted = false;
    std::string LiabilityText;
};

/// Evaluates the codes of one form line, table cell or stretch of text, and collects the lines that they produce.
///
/// The operations that read a code take it off the front of `text`, and raise `ETavoExcpt` when it is faulty.
class TValuex {
public:
    /// The longest text of an operand.
    static constexpr std::size_t kMaxTextLength = 255;

    explicit TValuex(TParserInfo& context, LineLayout layout = {}) : fContext(&context), fLayout(layout) {}

    /// Forgets the lines, the format and the pending note.
    void Clear();

    TParserInfo& Context() const { return *fContext; }
    /// The document that the document index selects.
    DocumentSource& Document() const;
    LineLayout& Layout() { return fLayout; }
    const LineLayout& Layout() const { return fLayout; }
    FormatState& Format() { return fFormat; }
    const FormatState& Format() const { return fFormat; }

    /// Reads a number, a name or an expression in parentheses, and the format codes after it. Adds no line.
    Operand GetVar(std::string_view& text);
    /// Reads the format codes D, F, L and O; only F unless `allCodes` is set.
    void GetVarFormat(std::string_view& text, bool allCodes = true);
    /// Reads an expression that gives a number. Its fraction is cut off, unless it is within 0,01 of a whole as its
    /// decimal reads.
    int ResolveIntegerExpression(std::string_view& text);
    /// Reads up to the lead character or the end, at most `kMaxTextLength` characters.
    std::string CopyUntilLead(std::string_view& text) const;

    /// Reads a J code, from just after the letter J, with its format codes, and adds its lines.
    void ProcessJCode(std::string_view& text);
    JCodeResult& JResult() { return fJResult; }
    const JCodeResult& JResult() const { return fJResult; }
    /// The tax liability of the person that a variable belongs to, or an empty text. The record may be null.
    std::string GetSkPligt(const VarInfo* record, std::string_view varName) const;

    TParserStrList& Lines() { return fLines; }
    const TParserStrList& Lines() const { return fLines; }
    /// Adds a text. Its line takes the column information, if it has none yet, and the pending note.
    void DoAdd(std::string_view text, AddMode mode, std::shared_ptr<TColumnInfo> columnInfo = nullptr);
    /// Appends the text that a caller has collected, if there is any, and empties the buffer.
    void FlushLine(std::string& buffer);
    int MaxLineLength() const;

    /// The note that the next line added will carry, or null.
    TNoteInfo* PendingNote() const { return fNote; }
    /// The note of the first line that carries one, or null.
    TNoteInfo* FirstNote() const;
    /// Makes the variable's note the pending one, when the note report has it and no other is pending.
    void CheckNote(std::string_view varName);
    void CheckNoteByKey(const VarKey& key);

private:
    TParserInfo* fContext;
    LineLayout fLayout;
    FormatState fFormat;
    JCodeResult fJResult;
    TParserStrList fLines;
    TNoteInfo* fNote = nullptr;
};

}  // namespace tavolin
