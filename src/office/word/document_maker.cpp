#include "office/word/document_maker.h"

#include "config/year/tax_year.h"
#include "core/clock.h"
#include "core/encoding.h"
#include "core/files/paths.h"
#include "document/document.h"
#include "document/periods/doc_array.h"
#include "forms/fonts/fonts.h"
#include "forms/form.h"
#include "forms/printing/print_form.h"
#include "office/word/docx/field_update.h"
#include "office/word/docx/insertion.h"
#include "office/word/notes/note_section.h"
#include "office/word/tables/table_processing.h"
#include "office/word/text/running_text.h"
#include "print/countries.h"

namespace tavolin {

namespace {

constexpr std::string_view kPrintDoc = "TWordPrintoutImpl::PrintDoc";
constexpr std::string_view kInsertHeadFoot = "TWordPrintoutImpl::InsertHeadFoot";

bool SharesDocument(const WordRequest& request) {
    return !request.Item.BrevUdskrift && !request.Item.LandeUdskrift;
}

std::string SharedName(const std::vector<WordRequest>& requests) {
    std::string name;
    for (const WordRequest& request : requests) {
        if (SharesDocument(request)) name += (name.empty() ? "" : "   ") + request.Item.Name;
    }
    return name;
}

}  // namespace

DocumentMaker::~DocumentMaker() {
    fDocuments.SetIsCountry(false);
}

std::vector<Report> DocumentMaker::MakeReports(const std::vector<WordRequest>& requests) {
    std::vector<Draft> drafts;
    std::optional<std::size_t> shared;
    for (const WordRequest& request : requests) {
        const bool shares = SharesDocument(request);
        for (Draft& draft : FillItem(request, shares ? SharedName(requests) : request.Item.Name)) {
            if (shares && shared) {
                fStatus.RunStep(kPrintDoc, [&] { AppendDocumentOnNewPage(drafts[*shared].Document, draft.Document); });
                continue;
            }
            if (shares) shared = drafts.size();
            drafts.push_back(std::move(draft));
        }
        if (fStatus.IsAborted()) return {};
    }

    std::vector<Report> reports;
    reports.reserve(drafts.size());
    for (Draft& draft : drafts) reports.push_back(Finish(std::move(draft)));
    return reports;
}

std::vector<DocumentMaker::Draft> DocumentMaker::FillItem(const WordRequest& request, const std::string& reportName) {
    std::vector<Draft> drafts;
    for (fLetterNumber = kMainPersonLetter; fLetterNumber <= kSpouseLetter; ++fLetterNumber) {
        TParserInfo parser(fDocuments, request.Options, fLetterNumber, kFormLead, fFirstPage, {});
        StartItem(request, parser);
        do {
            const ScopedCountry country(fDocuments);
            request.Item.RunProcedure();
            drafts.push_back(Fill(request, reportName, parser));
            if (fStatus.IsAborted()) return {};
        } while (fDocuments.NextCountry());
        if (!request.Item.BrevUdskrift || !parser.LetterInfo().TwoLetters()) break;
    }
    return drafts;
}

/// The item's print forms tell which countries there are, and may choose a letter's recipient.
void DocumentMaker::StartItem(const WordRequest& request, TParserInfo& parser) {
    fDocuments.ResetCountries();
    fDocuments.SetIsCountry(request.Item.LandeUdskrift);
    const TFonts unseen(false);
    for (const PrintFormName& form : request.Forms) {
        parser.SetFormName(form.Key);
        OpenPrintForm(fDocuments, form.Code, parser, unseen);
    }
    parser.SetLead(kWordLead);
}

DocumentMaker::Draft DocumentMaker::Fill(const WordRequest& request, const std::string& reportName,
                                         TParserInfo& parser) {
    fStatus.SetProgressText(ProgressLine::Subject, reportName);
    fStatus.SetProgressText(ProgressLine::Step, "Åbner Word dokument"_dk);
    fStatus.SetProgressText(ProgressLine::Detail, "");
    WordDocument document = fStatus.RunStep(kPrintDoc, [&] { return OpenTemplates(request); });
    fStatus.RunStep(kInsertHeadFoot,
                    [&] { TakePrintedPage(document, request.Item.BrevUdskrift, request.Options, fTemplates); });
    parser.RestartNoteReport();

    const FillContext context{
        .Parser = parser,
        .Status = fStatus,
        .Memory = fMemory,
        .ReportName = reportName,
        .CountryName = fDocuments.GetCountryName(),
        .UsableWidth = static_cast<int>(document.Sections().back().UsableWidth()),
    };
    ProcessTables(document, context);
    ProcessText(document, context);
    ProcessNotes(document, fDocuments.Owner().Description().NoteLogoTemplate(), fTemplates, context);
    return {std::move(document), MakeLetterHead(request, reportName, parser), &request.Options};
}

WordDocument DocumentMaker::OpenTemplates(const WordRequest& request) {
    const auto read = [&](const std::filesystem::path& file) {
        fStatus.TemplateName = PathText(file.filename());
        return fTemplates.Read(file);
    };
    const TTavoXMLScriptFile& year = fDocuments.Owner().Description();
    WordDocument document = read(request.Item.BrevUdskrift ? year.LetterBaseTemplate() : year.ReportBaseTemplate());
    for (const PrintFormName& form : request.Forms) {
        const WordDocument part = read(FindTemplate(form));
        if (&form == &request.Forms.front())
            AppendDocument(document, part);
        else
            AppendDocumentOnNewPage(document, part);
    }
    return document;
}

std::filesystem::path DocumentMaker::FindTemplate(const PrintFormName& form) const {
    try {
        if (const auto file = fDocuments.Owner().Description().GetTemplate(form.Key)) return *file;
    } catch (const ETavoExcpt& missing) {
        throw ETavoExcpt(Error::TemplateNotFound, missing.Message(), kWordPrintoutTrace);
    }
    throw ETavoExcpt(Error::TemplateNotFound, form.Key, kWordPrintoutTrace);
}

LetterHead DocumentMaker::MakeLetterHead(const WordRequest& request, const std::string& reportName,
                                         TParserInfo& parser) const {
    const TLetterInfo& letter = parser.LetterInfo();
    const auto read = [&](std::string_view name) { return fDocuments.Document(0).GetVarText(name); };
    LetterHead head{.Texts = MakeLetterHeadTexts(read, letter.IsSingle() ? Household::Single : Household::Couple,
                                                 request.Options, reportName, Clock::Now().Date)};
    if (request.Item.BrevUdskrift) head.Recipient = letter.GetAddressLines(fLetterNumber);
    return head;
}

Report DocumentMaker::Finish(Draft draft) {
    fStatus.SetProgressText(ProgressLine::Step, "");
    fStatus.SetProgressText(ProgressLine::Detail, "Formatterer sidehoved og sidefod");
    fStatus.RunStep(kInsertHeadFoot, [&] {
        if (!InsertHeadFoot(draft.Document, draft.Head, *draft.Options, fTemplates)) UpdateFields(draft.Document);
    });
    draft.Document.Sections().front().SetStartPage(fFirstPage);
    return {std::move(draft.Head.Texts.ReportName), std::move(draft.Document)};
}

}  // namespace tavolin
