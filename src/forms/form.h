#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/symbol_code.h"
#include "forms/fields/field.h"
#include "forms/lines/line_list.h"
#include "notes/note_info.h"

namespace tavolin {

class EForm;
class TDocArray;
class TFonts;
class TParserInfo;
class TTavoDoc;

enum class FormKind {
    Screen,
    /// A screen form whose fields take no input.
    ViewOnly,
    /// The bottom line: view-only, in the desktop's font and the colours of its menu bar.
    Status,
    Print,
};

/// The key under which the tax year's description lists a form.
std::string GetPrintFormKey(const TTavoDoc& document, Symbol form);

/// A form of the script with its fields and rows, for a window, a printout or an export.
/// The screen fonts must outlive it; they decide how negative numbers are written, in print too.
class TTavoForm {
public:
    /// A form for the screen. Its fields have their texts and looks, but `Lines` has yet to be calculated.
    TTavoForm(TTavoDoc& document, std::unique_ptr<EForm> definition, std::shared_ptr<TDocArray> documents,
              const TFonts& screenFonts, FormKind kind);
    /// A print form. It gives the print job's context, which must outlive it, its name and starts its note report.
    TTavoForm(TTavoDoc& document, std::unique_ptr<EForm> definition, std::shared_ptr<TDocArray> documents,
              const TFonts& screenFonts, TParserInfo& parser);
    ~TTavoForm();
    TTavoForm(const TTavoForm&) = delete;
    TTavoForm& operator=(const TTavoForm&) = delete;

    FormKind Kind() const { return fKind; }
    bool IsViewOnly() const { return fKind != FormKind::Screen; }
    TTavoDoc& Document() const { return fDocument; }
    EForm& Definition() const { return *fDefinition; }
    TDocArray& Documents() const { return *fDocuments; }
    TParserInfo& Parser() const { return *fParser; }
    const TFonts& ScreenFonts() const { return fScreenFonts; }
    TLineList& Lines() { return *fLines; }
    const TLineList& Lines() const { return *fLines; }
    /// False once the document is closed or in another year, which any procedure of the script may bring about.
    bool IsCurrent() const;
    /// Whether the form shows the same range of dates.
    bool IsSameDocForm(const TDocArray& documents) const;

    /// By line and then by column. They stay the same for the life of the form.
    const std::vector<std::unique_ptr<TTavoField>>& Fields() const { return fFields; }
    TTavoField* FindFieldById(Symbol id) const;
    /// For the rows of a J code's table, while the lines are decoded.
    TTavoField& CreatePseudoField(Fragment cell);
    /// The extent in character cells.
    int GetColumnCount() const;
    int GetLineCount() const;

    /// Starts the form's note report and adds the fields' notes to the printout's earlier ones, each once and numbered
    /// by its place among them. The fields print those numbers.
    std::vector<TNoteInfo> CollectNotes(std::vector<TNoteInfo> notes = {});

    /// The background of the form's window.
    Color GetBackgroundColor() const;
    std::string GetTitle() const;
    /// With the range of dates, in a document with periods.
    std::string GetFullTitle() const;
    /// The document's name and the full title.
    std::string GetCaption() const;

private:
    void InitForm();
    bool StartNoteReport();

    TTavoDoc& fDocument;
    std::unique_ptr<EForm> fDefinition;
    std::shared_ptr<TDocArray> fDocuments;
    const TFonts& fScreenFonts;
    FormKind fKind;
    /// Null in a print form.
    std::unique_ptr<TParserInfo> fOwnParser;
    TParserInfo* fParser;
    std::vector<std::unique_ptr<TTavoField>> fFields;
    std::optional<TLineList> fLines;
};

}  // namespace tavolin
