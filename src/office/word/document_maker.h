#pragma once

#include <string>
#include <vector>

#include "office/word/fill_context.h"
#include "office/word/letter_head/letter_head.h"
#include "office/word/template_reader.h"
#include "print/word_printout.h"

namespace tavolin {

/// A finished document of a printout.
struct Report {
    std::string Name;
    WordDocument Document;
};

/// Makes the Word documents of one printout from the templates of its items.
class DocumentMaker {
public:
    /// The pages of every document are numbered from `firstPage`.
    DocumentMaker(TDocArray& documents, int firstPage, Desktop& desktop, PrintoutStatus& status)
        : fDocuments(documents), fFirstPage(firstPage), fTemplates(desktop), fStatus(status) {}
    ~DocumentMaker();

    /// A letter gives a document for each recipient, and an item that is printed per country one for each country.
    /// All other items share one, which stands where the first of them does. After a cancel they are not to be used.
    std::vector<Report> MakeReports(const std::vector<WordRequest>& requests);

private:
    /// A filled document that still lacks its letter-head.
    struct Draft {
        WordDocument Document;
        LetterHead Head;
        const TPrintOptions* Options;
    };

    std::vector<Draft> FillItem(const WordRequest& request, const std::string& reportName);
    void StartItem(const WordRequest& request, TParserInfo& parser);
    Draft Fill(const WordRequest& request, const std::string& reportName, TParserInfo& parser);
    WordDocument OpenTemplates(const WordRequest& request);
    std::filesystem::path FindTemplate(const PrintFormName& form) const;
    LetterHead MakeLetterHead(const WordRequest& request, const std::string& reportName, TParserInfo& parser) const;
    Report Finish(Draft draft);

    TDocArray& fDocuments;
    const int fFirstPage;
    int fLetterNumber = kMainPersonLetter;
    TemplateReader fTemplates;
    PrintoutStatus& fStatus;
    PrintoutMemory fMemory;
};

}  // namespace tavolin
