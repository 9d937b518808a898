#include "core/encoding.h"
#include "core/files/paths.h"
#include "print/print_test.h"
#include "support/pdf_reading.h"
#include "support/test_files.h"

namespace tavolin {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kNotes =
    "NOTE\tRenter\tCI\tOm renterne\tAbout interest\n"
    "LINE\tBanken\t100,00\t\t\tDE\n"
    "LINE\tFjorden\t200,00\t\t\tNO\n"
    "NOTE\tFradrag\tI\tKun internt\t\n";

using PrintJob = PrintTest;

TEST_F(PrintJob, PrintsMarkedFormsInMenuOrderAsOneNumberedDocument) {
    PrintFromList({"Bilag", "Opgørelse"});

    EXPECT_THAT(Pages(), ElementsAre(PageWith("Revisorerne om (Uden navn)", "Løn 412.000", "side 1"),
                                     AllOf(PageWith("Fradrag 55", "Kørsler 1", "side 2"), Without("Revisorerne"))));
    EXPECT_THAT(OutputOf({"pdfinfo", fPrinter.File}), testing::HasSubstr("(Uden navn): Udvalgte udskrifter"));
    EXPECT_THAT(fMessages.Texts(), IsEmpty());
    EXPECT_FALSE(fDocument->IsModified());
}

TEST_F(PrintJob, ANameListsNotesAreNumberedThroughAndFollowItsLastForm) {
    ImportTestNotes(*fDocument, kNotes);
    Options().NoteTarget = NoteAudience::Internal;
    PrintFromList({"Samlet", "Brev"});

    EXPECT_THAT(Pages(),
                ElementsAre(PageWith("Renter 1 300", "side 1"), PageWith("Fradrag 2 55", "Renter igen 1 300", "side 2"),
                            PageWith("Notehoved Note 1 Om renterne", "Banken 100", "Note 2 Kun", "side 3"),
                            PageWith("Brev nr. 1", "side 4")));
}

TEST_F(PrintJob, NotesFollowTheAudienceTheLanguageAndWhatThePrintoutAllows) {
    ImportTestNotes(*fDocument, kNotes);
    SetPrintoutValue("OPGOER_A", "NoterUdskrives", "0");
    Options().NoteTarget = NoteAudience::Client;
    Options().TextID = PrintLanguage::Foreign;
    PrintFromList({"Opgørelse", "Bilag"});

    EXPECT_THAT(Pages(), ElementsAre(PageWith("Renter 300", "Sprog 1"), PageWith("Fradrag 55", "Renter igen 1 300"),
                                     AllOf(PageWith("About interest"), Without("Note 2"))));
    EXPECT_EQ(Options().NoteTarget, NoteAudience::Client);
    EXPECT_EQ(fDocument->GetVarText("FSprog"), "0");
}

TEST_F(PrintJob, SpousesAtTwoAddressesGetALetterEach) {
    Set("P23.Ugift", "0");
    PrintItem("Brev");
    EXPECT_THAT(Pages(), ElementsAre(PageWith("Brev nr. 1")));

    Set("HP.Gade", "Nygade 2");
    PrintItem("Brev");
    EXPECT_THAT(Pages(), ElementsAre(PageWith("Brev nr. 1", "side 1"), PageWith("Brev nr. 2", "side 2")));

    SetPrintoutValue("BREV", "BrevUdskrift", "0");
    PrintItem("Brev");
    EXPECT_EQ(Pages().size(), 1U);
}

TEST_F(PrintJob, ACountryFormPrintsOncePerCountryAndKnowsTheFirst) {
    // A line of another year adds nothing to its country, which then gets no page.
    ImportTestNotes(
        *fDocument,
        "NOTE\tRenter\tCI\t\t\nLINE\tBanken\t100,00\t\t\tDE\nLINE\tGammel\t9,00\t01.01.2022\t31.12.2022\t00\n"
        "LINE\tFjorden\t200,00\t\t\tNO\n");
    PrintItem("Udland");

    EXPECT_THAT(Pages(), ElementsAre(PageWith("Land Tyskland", "Beløb 100"), PageWith("Land Norge", "Beløb 200")));
    EXPECT_EQ(fDocument->GetVarText("LandeNavn"), "");
}

TEST_F(PrintJob, SumsThePeriodsOfADocument) {
    fDocument.reset();
    fDocument = fHost.NewDocument({"30.06.2023"});
    Set("Loen", "365000");
    PrintItem("Opgoer.A");
    EXPECT_THAT(Pages(), ElementsAre(PageWith("Løn 365.000")));

    ImportTestNotes(*fDocument, kNotes);
    PrintItem("Udland");
    EXPECT_THAT(Pages(), ElementsAre(PageWith("Land Tyskland", "Beløb 100"), PageWith("Land Norge", "Beløb 200")));
}

TEST_F(PrintJob, WindowsFollowAsDocumentsOfTheirOwnWithAllCopies) {
    fPrinter.Copies = 2;
    PrintFromList({"(Uden navn)   Indkomst", "Bilag"});

    EXPECT_THAT(Pages(), ElementsAre(PageWith("Fradrag"), PageWith("Fradrag")));
    fPrinter.File.replace_filename("udskrift-2.pdf");
    EXPECT_THAT(Pages(), ElementsAre(PageWith("Indkomst"), PageWith("Indkomst")));
}

TEST_F(PrintJob, AWindowHasItsNotesOnlyWhenTheyAreTicked) {
    ImportTestNotes(*fDocument, kNotes);
    Options().NoteTarget = NoteAudience::Internal;
    PrintFromList({"(Uden navn)   Indkomst"});
    EXPECT_THAT(Pages(), ElementsAre(PageWith("Løn"), PageWith("Om renterne")));

    PrintFromList({"(Uden navn)   Indkomst"}, "PrintBox");
    EXPECT_THAT(Pages(), ElementsAre(PageWith("Løn")));
    EXPECT_EQ(Options().NoteTarget, NoteAudience::Internal);
}

TEST_F(PrintJob, ACancelledOrFailedJobLeavesNoFileAndTheDocumentAsItWas) {
    fPrinter.Copies.reset();
    PrintItem("Bilag");
    EXPECT_EQ(fDocument->GetVarText("Runs"), "0");
    EXPECT_THAT(fMessages.Texts(), IsEmpty());

    fPrinter.Copies = 1;
    PrintFromList({"Bilag", "Ukendt"});
    EXPECT_EQ(fPrinter.Prompts, 1);
    EXPECT_THAT(fMessages.Texts(), ElementsAre("Uspecificeret intern Tavolin programfejl"));

    Options().NoteTarget = NoteAudience::Client;
    Options().TextID = PrintLanguage::Foreign;
    SetPrintoutValue("BILAG", "NoterUdskrives", "0");
    fHost.Installation.Remove({"Metafiler", "BILAG"}, "1");
    EXPECT_THROW(PrintFromList({"Opgørelse", "Bilag"}), ETavoExcpt);

    EXPECT_THAT(Pages(), IsEmpty());
    EXPECT_FALSE(fPrinter.Printing());
    EXPECT_FALSE(fDocument->IsPrinting());
    EXPECT_EQ(Options().NoteTarget, NoteAudience::Client);
    EXPECT_EQ(fDocument->GetVarText("FSprog"), "0");
}

TEST_F(PrintJob, SaysWhenTheFileCannotBeWritten) {
    fPrinter.File /= "no/such/folder.pdf";
    Guarded("Test", [&] { PrintItem("Bilag"); });
    EXPECT_THAT(fMessages.Texts(), ElementsAre("Fejl under udskrivning\n" + PathText(fPrinter.File) +
                                               " kunne ikke skrives: Mappen findes ikke"));
}

TEST_F(PrintJob, ABackgroundWhoseTextClaimsMoreThanItHoldsStopsItsPrintoutAndALogoIsLeftOut) {
    // The count of the text's characters says 65535, in a record of the same size.
    const auto damage = [&](std::string_view name) {
        const std::filesystem::path file = fHost.Installation.Folder() / "Metafiler" / name;
        std::string bytes = ReadTestFile(file);
        bytes.replace(bytes.find("\x21\x05") + 2, 2, "\xFF\xFF");
        WriteTestFile(file, bytes);
        return PathText(file) + " kunne ikke læses: filen er beskadiget"_dk;
    };
    const std::string page = damage("firma.wmf");
    Guarded("Test", [&] { PrintItem("Opgoer.A"); });
    EXPECT_THAT(Pages(), IsEmpty());
    EXPECT_FALSE(fPrinter.Printing());
    EXPECT_THAT(fMessages.Texts(), ElementsAre(page));
    EXPECT_EQ(fMessages.Boxes.at(0).Caption, "Tavolin");

    const std::string logo = damage("fod.wmf");
    fDocument.reset();
    fDocument = fHost.NewDocument();
    PrintItem("Bilag");
    EXPECT_THAT(Pages(), ElementsAre(AllOf(PageWith("Fradrag 55"), Without("side"))));
    EXPECT_THAT(fMessages.Texts(), ElementsAre(page, logo + "\nDen udelades på udskrifterne."_dk));
}

class WordStage : public PrintTest {
protected:
    WordStage() {
        for (const char* name : {"OPGOER_A", "BREV"}) SetPrintoutValue(name, "Template", "Basis.dotx");
        Options().PrintType = PrintRoute::WordPrintAndClose;
    }
};

TEST_F(WordStage, GetsItsItemsFirstEachWithItsOwnOptions) {
    SetPrintoutValue("BREV", "NoterUdskrives", "0");
    Options().NoteTarget = NoteAudience::Client;
    std::vector<std::pair<std::string, NoteAudience>> requested;
    fWord = [&](const WordJob& job, const std::vector<WordRequest>& requests) {
        for (const WordRequest& each : requests) requested.emplace_back(each.Forms.at(0).Key, each.Options.NoteTarget);
        EXPECT_EQ(fDocument->GetVarText("WIndkUdsk"), "1");
        EXPECT_TRUE(fDocument->IsPrinting());
        PrintItem("Bilag");
        job.PageCounter += 3;
        return Error::None;
    };
    // Only one member of "Samlet" has a template.
    PrintFromList({"Opgørelse", "Samlet", "Brev"});

    EXPECT_THAT(requested, ElementsAre(testing::Pair("OPGOER_A", NoteAudience::Client),
                                       testing::Pair("BREV", NoteAudience::NoNotes)));
    EXPECT_THAT(Pages(), ElementsAre(PageWith("Løn", "side 4"), PageWith("Kørsler 0", "side 5")));
    EXPECT_EQ(fPrinter.Prompts, 1);
    EXPECT_EQ(fDocument->GetVarText("WIndkUdsk"), "0");
}

TEST_F(WordStage, EndsTheJobWhenItFailsOrIsCancelled) {
    for (const Error result : {Error::PrintCancelled, Error::WordNotAvailable}) {
        fWord = [result](auto&&...) { return result; };
        PrintFromList({"Brev", "Bilag"});
    }
    EXPECT_THAT(Pages(), IsEmpty());
    EXPECT_THAT(fMessages.Texts(), ElementsAre(TErrorTable::Message(Error::WordNotAvailable)));
}

TEST_F(WordStage, NeedsNoPromptToKeepDocumentsOpenAndIsSkippedWithoutWord) {
    int runs = 0;
    fWord = [&runs](auto&&...) { return ++runs, Error::None; };
    Options().PrintType = PrintRoute::WordKeepOpen;
    PrintFromList({"Brev", "Bilag"});
    EXPECT_EQ(fPrinter.Prompts, 0);
    EXPECT_THAT(Pages(), ElementsAre(PageWith("Fradrag")));

    Options().PrintType = PrintRoute::WithoutWord;
    PrintItem("Brev");
    EXPECT_THAT(Pages(), ElementsAre(PageWith("Brev nr. 1")));
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace tavolin
