#include "print/print_job.h"

#include <algorithm>

#include "config/year/tax_year.h"
#include "core/messages.h"
#include "document/document.h"
#include "document/periods/doc_array.h"
#include "forms/form.h"
#include "forms/printing/print_context.h"
#include "forms/printing/screen_printout.h"
#include "print/item_printout.h"
#include "print/print_list.h"
#include "script/document/document_api.h"
#include "windows/document_windows.h"

namespace tavolin {
namespace {

/// A variable that tells the script about the printout. It is "0" again afterwards.
class ScriptFlag {
public:
    ScriptFlag(std::vector<TTavoDoc*> documents, std::string_view name, bool on)
        : fDocuments(std::move(documents)), fName(name) {
        Set(on);
    }
    ~ScriptFlag() {
        Guarded("TTavoDoc::DoPrintJob", [this] { Set(false); });
    }
    ScriptFlag(const ScriptFlag&) = delete;
    ScriptFlag& operator=(const ScriptFlag&) = delete;

private:
    /// A script that has no use for it need not define it.
    void Set(bool on) const {
        for (TTavoDoc* document : fDocuments) {
            static_cast<void>(document->SetVarValue(fName, on ? "1" : "0", {.Silent = true}));
        }
    }

    std::vector<TTavoDoc*> fDocuments;
    std::string_view fName;
};

constexpr std::string_view kForeignLanguage = "FSprog";
constexpr std::string_view kInWord = "WIndkUdsk";

using Items = std::vector<const TPrintData*>;

struct Stages {
    Items Word;
    Items Forms;
    Items Windows;
};

/// Nothing when the tax year does not describe one of the marked entries.
std::optional<Stages> Survey(const TTavoDoc& document, const TPrintListData& list) {
    const bool wordIsUsed = document.GetPrintOptions().PrintType != PrintRoute::WithoutWord;
    Stages stages;
    for (const TPrintData& item : list) {
        if (!item.Selected) continue;
        if (item.IsWindow()) {
            stages.Windows.push_back(&item);
            continue;
        }
        const PrintoutKind kind = KindOfPrintout(document, item);
        if (kind == PrintoutKind::Unknown) return std::nullopt;
        (kind == PrintoutKind::Word && wordIsUsed ? stages.Word : stages.Forms).push_back(&item);
    }
    return stages;
}

bool ChooseDestination(Printer& printer, const Stages& stages, const TPrintOptions& options) {
    if (!stages.Word.empty()) printer.SetCollate(options.Collate);
    if (stages.Word.empty() || options.PrintType != PrintRoute::WordKeepOpen) return PromptForPrinter(printer);
    printer.SetCopies(1);
    return (stages.Forms.empty() && stages.Windows.empty()) || printer.ChooseDestinationQuietly();
}

class PrintJob {
public:
    explicit PrintJob(PrintContext& context)
        : fContext(context),
          fDocument(context.Document),
          fOptions(fDocument.GetPrintOptions()),
          fDocuments(fDocument.CreateDocArray()),
          fLanguage({&fDocument}, kForeignLanguage, fOptions.TextID != PrintLanguage::Danish) {
        fDocument.SetPrinting(true);
        fDocument.Script().FormulaBase().SetCountryValues(fDocuments.get());
    }
    ~PrintJob() {
        fDocument.Script().FormulaBase().SetCountryValues(nullptr);
        fDocument.SetPrintOptions(fOptions);
        fDocument.SetPrinting(false);
    }

    Error PrintThroughWord(const Items& items, const WordPrintoutFactory& createWordPrintout) {
        if (items.empty()) return Error::None;
        Printer& printer = fContext.Output;
        if (const Error failure = printer.FindPrinter(printer.Name()); failure != Error::None) return failure;
        printer.SetTitle(Title());

        const ScriptFlag inWord(fDocuments->Documents(), kInWord, true);
        const std::unique_ptr<TWordPrintout> word = createWordPrintout({*fDocuments, printer, fContext.PageCounter});
        for (const TPrintData* item : items) {
            const std::optional<std::vector<Symbol>> forms = FormsOf(fDocument, *item);
            if (!forms) return Error::Unspecified;
            WordRequest request = {.Item = *item, .Options = OptionsFor(*item)};
            for (const Symbol form : *forms) request.Forms.push_back({form, GetPrintFormKey(fDocument, form)});
            word->AddPrint(std::move(request));
        }
        return word->Print();
    }

    Error PrintForms(const Items& items) {
        if (items.empty()) return Error::None;
        const ScriptFlag inWord({&fDocument}, kInWord, false);
        PrinterDocument output(fContext.Output, Title());
        for (const TPrintData* item : items) {
            if (item != items.front()) fContext.Output.NewPage();
            fDocument.SetPrintOptions(OptionsFor(*item));
            const Error failure =
                PrintMenuEntry(fContext, *item, *fDocuments, DocumentWindows::Of(fDocument).ScreenFonts());
            if (failure != Error::None) return failure;
        }
        return output.End();
    }

    Error PrintWindows(const Items& items) {
        for (const TPrintData* item : items) {
            // The window may have been closed while Word printed.
            const std::vector<TTavoForm*> forms = DocumentWindows::Of(fDocument).OpenForms();
            const auto form = std::ranges::find(forms, item->Name, &TTavoForm::GetCaption);
            if (form == forms.end()) continue;
            fDocument.SetPrintOptions(OptionsFor(*item));
            if (const Error failure = PrintScreenForm(fContext, **form); failure != Error::None) return failure;
        }
        return Error::None;
    }

private:
    std::string Title() const { return fDocument.DocumentName() + ": Udvalgte udskrifter"; }

    TPrintOptions OptionsFor(const TPrintData& item) const {
        TPrintOptions options = fOptions;
        if (!item.WithNotes || !item.NotesAllowed) options.NoteTarget = NoteAudience::NoNotes;
        return options;
    }

    PrintContext& fContext;
    TTavoDoc& fDocument;
    /// As the user has chosen them. The document's own follow the item that is being printed.
    const TPrintOptions fOptions;
    const std::shared_ptr<TDocArray> fDocuments;
    const ScriptFlag fLanguage;
};

}  // namespace

bool PromptForPrinter(Printer& printer) {
    const std::optional<int> copies = printer.PrintPrompt();
    if (copies) printer.SetCopies(*copies);
    return copies.has_value();
}

Error DoPrintJob(PrintContext& context, const TPrintListData& list, const WordPrintoutFactory& createWordPrintout) {
    const std::optional<Stages> stages = Survey(context.Document, list);
    if (!stages) return Error::Unspecified;
    if (!ChooseDestination(context.Output, *stages, context.Document.GetPrintOptions())) {
        return Error::PrintCancelled;
    }
    PrintJob job(context);
    Error result = job.PrintThroughWord(stages->Word, createWordPrintout);
    if (result == Error::None) result = job.PrintForms(stages->Forms);
    if (result == Error::None) result = job.PrintWindows(stages->Windows);
    return result;
}

}  // namespace tavolin
