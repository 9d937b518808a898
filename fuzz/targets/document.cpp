#include "core/files/document_probe.h"
#include "document/document_notes.h"
#include "document/file/document_file.h"
#include "document/file/opening.h"
#include "fuzz_target.h"
#include "script/document/document_api.h"
#include "small_case.h"
#include "support/test_files.h"

namespace tavolin {
namespace {

class DocumentTarget final : public FuzzTarget {
public:
    std::vector<std::string> Seeds() override {
        return {Saved(*fHost.FilledDocument()), Saved(*fHost.FilledDocument({"31.03.2023", "30.06.2023"})),
                Saved(*fHost.NewDocument({}, 2024))};
    }

    void Read(std::string_view input) override {
        const std::filesystem::path file = fHost.Installation.WriteFile("Kunder/Sag.tvk", input);
        const DocumentFileInfo info = GetDocumentFileInfo(file);
        Require(info.Result);
        if (!info.Periods) CheckRefusal(file);

        std::unique_ptr<TTavoDoc> document = fHost.OpenDocument(file);
        UseSmallCase(*document);
        Saved(*document);
        const int year = document->Year();
        const bool keepsYear = document->GetVarText("AarsTal") == std::to_string(year);
        document.reset();
        if (keepsYear) Check(Accepts([&] { fHost.OpenDocument(SavedFile()); }), "a saved document opens again");
    }

private:
    std::filesystem::path SavedFile() const { return fHost.StartFolder() / "Gemt.tvk"; }

    std::string Saved(TTavoDoc& document) {
        WriteDocFile(document, SavedFile(), kSaveEverything);
        return ReadTestFile(SavedFile());
    }

    void CheckRefusal(const std::filesystem::path& file) {
        const std::unique_ptr<TTavoDoc> document = fHost.FilledDocument();
        const std::string before = Saved(*document);
        Error result = Error::DocumentFormat;
        Accepts([&] { result = OpenDoc(*document, file); });
        if (result == Error::None) return;
        Check(document->GetFilePath().empty(), "a save never replaces a file that was not understood");
        // After `Error::Read` the values have been taken, and only the notes refused.
        Check(result == Error::Read || Saved(*document) == before, "a refused file changes nothing");
        Require(result);
    }

    SmallCaseHost fHost;
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeDocumentTarget() {
    return std::make_unique<DocumentTarget>();
}

}  // namespace tavolin
