#include "document/text_import.h"

#include "document/document_notes.h"
#include "document/file/document_file.h"
#include "fuzz_target.h"
#include "small_case.h"
#include "support/note_server.h"

namespace tavolin {
namespace {

/// The input is imported both as values and as notes.
class TextImportTarget final : public FuzzTarget {
public:
    std::vector<std::string> Seeds() override {
        return {"; Sagen\r\n[Klient]\r\nNavn = \"Bo Berg\" ; navnet\r\nLoen=1234,5\r\nEG.Loen = -10\r\nSats = 0.4\r\n",
                "HP.Kommune = Odense\nSkat = 1\nStartDato = 01.02.2023\nRenter = 1e3\nUkendt = 1\nKroner 5\n",
                NotesSection("NOTE\tEG.Loen\tC\tBonus\\t1\tBonus\nLINE\tFirmaet\t1.000,00\t01.02.2023\t\tDE\n")};
    }

    void Read(std::string_view input) override {
        const std::filesystem::path file = fHost.Installation.WriteFile("Kunder/Import.txt", input);
        const std::unique_ptr<TTavoDoc> document = fHost.NewDocument();
        ImportTxtFile(*document, file);
        document->Notes().ImportNotes(file);
        UseSmallCase(*document);

        const std::filesystem::path saved = fHost.StartFolder() / "Gemt.tvk";
        WriteDocFile(*document, saved, kSaveEverything);
        if (document->GetVarText("AarsTal") != "2023") return;
        Check(Accepts([&] { fHost.OpenDocument(saved); }), "imported values can be saved and opened");
    }

private:
    SmallCaseHost fHost;
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeTextImportTarget() {
    return std::make_unique<TextImportTarget>();
}

}  // namespace tavolin
