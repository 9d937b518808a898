#include "word_fixture.h"

#include <fmt/core.h>

#include "core/text.h"

namespace tavolin {

namespace {

constexpr std::string_view kYear = R"(
number A:2 = 1234.56
number B:2 = 1000
number Nul = 0
number Tom
number HP.Løn:2
text HP.Navn = "Bo Bæk"
text HP.SkPligt
text Ord
key HP.Løn art=12 blt=Periode principal
form Hoved { "Hoved" }
form Rapport { "Rapport" }
)";

}  // namespace

WordFixture::WordFixture(std::string_view moreYear)
    : fHost(std::string(kYearFrame).append(kYear).append(moreYear), {2023}) {
    fHost.Installation.AddPrintout("RAPPORT", "Rapport.dotx");
    DocxBuilder("").Write(TemplateFile("Basis.dotx"));
    fDocument = fHost.NewDocument();
    fRequest = {.Item = {.Kind = PrintItemKind::Form, .Name = "Rapport"},
                .Forms = {{SymbolCode("Rapport"), "RAPPORT"}}};
    fRequest.Options.NoteTarget = NoteAudience::Client;
}

void WordFixture::SplitYear() {
    fDocument.reset();
    fDocument = fHost.NewDocument({"30.06.2023"});
}

void WordFixture::Set(std::string_view name, std::string_view value, int period) {
    TTavoDoc& document = period == kAllDocuments ? *fDocument : *fDocument->Periods()[period];
    ASSERT_EQ(document.SetVarValue(FromUtf8(name), FromUtf8(value)), Error::None);
}

void WordFixture::AddNotes(std::string_view records) {
    ImportTestNotes(*fDocument, FromUtf8(records));
}

std::filesystem::path WordFixture::TemplateFile(const char* name) const {
    return fHost.Installation.Folder() / "Templates" / name;
}

WordDocument WordFixture::Fill(const std::string& body, const std::string& styles) {
    DocxBuilder(body).With("styles", styles).Write(TemplateFile("Rapport.dotx"));
    PrintoutStatus status;
    const std::shared_ptr<TDocArray> documents = fDocument->CreateDocArray();
    return Reopened(DocumentMaker(*documents, 1, fDesktop, status).MakeReports({fRequest}).at(0).Document);
}

std::string WordFixture::Show(const std::string& body) {
    try {
        std::string outline = Outline(Fill(body));
        return outline.erase(outline.find_last_not_of('\n') + 1);
    } catch (const ETavoExcpt& error) {
        return fmt::format("{}: {}", static_cast<int>(error.Index()), ToUtf8(Trim(error.Message())));
    }
}

}  // namespace tavolin
