#include "word_filling.h"

#include "document/periods/doc_array.h"
#include "fuzz_target.h"
#include "office/word/document_maker.h"
#include "support/docx_builder.h"
#include "support/fake_desktop.h"

namespace tavolin {

WordFilling::WordFilling(const std::vector<std::string>& periodEnds) : fDocument(fHost.FilledDocument(periodEnds)) {
    SetBase(DocxBuilder("").Bytes());
}

void WordFilling::SetBase(std::string_view baseTemplate) {
    fHost.Installation.WriteFile("Templates/Basis.dotx", baseTemplate);
}

void WordFilling::Fill(std::string_view reportTemplate, Kind kind) {
    fHost.Installation.WriteFile("Templates/Rapport.dotx", reportTemplate);
    WordRequest request{.Item = {.Kind = PrintItemKind::Form, .Name = "Rapport"},
                        .Forms = {{SymbolCode("Rapport"), "RAPPORT"}},
                        .Options = fDocument->GetPrintOptions()};
    request.Options.NoteTarget = NoteAudience::Client;
    if (kind == Kind::LetterOfTwoForms) {
        request.Item.BrevUdskrift = true;
        request.Forms.push_back(request.Forms.front());
    }

    FakeDesktop desktop;
    PrintoutStatus status;
    const std::shared_ptr<TDocArray> documents = fDocument->CreateDocArray();
    const std::filesystem::path file = fHost.StartFolder() / "Rapport.docx";
    DocumentMaker(*documents, 1, desktop, status).MakeReports({request}).at(0).Document.Save(file);
    Check(Accepts([&] { TemplateReader(desktop).Read(file); }), "a saved printout opens again");
}

}  // namespace tavolin
