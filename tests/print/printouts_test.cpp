#include <QLabel>
#include <QRadioButton>
#include <fmt/core.h>

#include "core/clock.h"
#include "document/screen_forms.h"
#include "forms/form.h"
#include "forms/printing/printer_metrics.h"
#include "print/print_test.h"
#include "support/modal_dialogs.h"
#include "support/pdf_reading.h"

namespace tavolin {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

class Printouts : public PrintTest {
protected:
    /// The lines of the form "Lang" on each page, as "first-last". None may be missing in between.
    std::vector<std::string> LineRanges() const {
        std::vector<std::string> ranges;
        for (const std::string& page : Pages()) {
            std::vector<int> lines;
            for (int line = 1; line <= 100; ++line) {
                if (page.find(fmt::format("Linie {}.", line)) != std::string::npos) lines.push_back(line);
            }
            const bool whole = !lines.empty() && lines.back() - lines.front() + 1 == std::ssize(lines);
            ranges.push_back(whole ? fmt::format("{}-{}", lines.front(), lines.back()) : "");
        }
        return ranges;
    }

    void ExpectEveryLineOnce() const {
        int next = 1;
        for (const std::string& range : LineRanges()) {
            ASSERT_THAT(range, testing::StartsWith(fmt::format("{}-", next)));
            next = std::stoi(range.substr(range.find('-') + 1)) + 1;
        }
        EXPECT_EQ(next, 101);
    }

    void PrintWideForm(WideChoice choice) {
        Options().ScaleToFit = false;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [choice] {
            auto* const dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog->objectName() != "WidePrintOptionsForm") return;
            dialog->findChildren<QRadioButton*>().at(static_cast<int>(choice))->click();
            dialog->close();
        });
        answer.start(1);
        PrintFromList({"Bilag", "Bred", "Lang"});
    }
};

TEST_F(Printouts, AFlowingPageFillsSheetsThatShareItsNumberAndShowsItsBackgroundOnce) {
    SetLayout("LANG", "Fil", "firma.wmf");
    SetLayout("LANG", "OffsetY", "50");
    SetLayout("LANG", "Linieafstand", "5");
    SetLayout("LANG", "BlankeLinier", "9");
    PrintItem("Lang");

    EXPECT_THAT(LineRanges(), ElementsAre("1-40", "41-80", "81-100"));
    EXPECT_THAT(Pages(), Each(PageWith("side 1")));
    EXPECT_THAT(Pages(), ElementsAre(PageWith("Revisorerne"), Without("Revisorerne"), Without("Revisorerne")));
}

TEST_F(Printouts, FixedRangesPrintOneLineMoreAndDropWhatOverflows) {
    for (const auto& [page, first, last] : {std::tuple(1, "1", "10"), std::tuple(2, "21", "99")}) {
        SetLayout("LANG", "Fil", "firma.wmf", page);
        SetLayout("LANG", "Startlinie", first, page);
        SetLayout("LANG", "Slutlinie", last, page);
        SetLayout("LANG", "BlankeLinier", "4", page);
        SetLayout("LANG", "OffsetY", "52", page);
        SetLayout("LANG", "Linieafstand", "10", page);
        SetLayout("LANG", "FlereSider", page == 1 ? "1" : "0", page);
    }
    PrintItem("Lang");

    EXPECT_THAT(LineRanges(), ElementsAre("1-11", "21-40"));
    EXPECT_THAT(Pages(), ElementsAre(PageWith("Revisorerne", "side 1"), PageWith("Revisorerne", "side 2")));
}

TEST_F(Printouts, AScaledFormContinuesWhereItsSheetEnded) {
    PrintItem("Lang");
    EXPECT_GT(Pages().size(), 1U);
    ExpectEveryLineOnce();
}

TEST_F(Printouts, AWideFormIsScaledSplitOrTurnedWithoutAffectingTheRestOfTheJob) {
    PrintWideForm(WideChoice::Cancel);
    EXPECT_THAT(Pages(), IsEmpty());
    EXPECT_THAT(fMessages.Texts(), IsEmpty());

    PrintWideForm(WideChoice::ScaleToFit);
    EXPECT_THAT(Pages().at(1), PageWith("Venstre 412.000 Højre 55"));
    EXPECT_FALSE(Options().ScaleToFit);

    PrintWideForm(WideChoice::Portrait);
    EXPECT_THAT(Pages().at(1), AllOf(PageWith("Venstre 412.000", "side 2"), Without("55")));
    EXPECT_THAT(Pages().at(2), AllOf(PageWith("55", "side 2"), Without("Venstre")));

    PrintWideForm(WideChoice::Landscape);
    EXPECT_THAT(Pages().at(0), PageWith("Fradrag"));
    EXPECT_THAT(Pages().at(1), PageWith("Venstre 412.000 Højre 55"));
    EXPECT_THAT(PdfOrientations(fPrinter.File), testing::MatchesRegex("PLP+"));
}

TEST_F(Printouts, AScreenFormHasItsHeadFootAndNotesAndKeepsItsLayout) {
    const Clock::Fixed now({TDateValue::Parse("05.03.2024"), 9, 7});
    ImportTestNotes(*fDocument, "NOTE\tRenter\tC\tOm renterne\t\n");
    Options().NoteTarget = NoteAudience::Client;
    const Rect field = MainForm().Fields().back()->GetPixelRect();
    const Size extent = MainForm().Lines().Extent();
    fCommands.PrintScreenForm(MainForm());

    EXPECT_THAT(Pages(), ElementsAre(PageWith("Løn 412.000", "Renter 300"), PageWith("Note 1 Om renterne")));
    EXPECT_THAT(Pages(), Each(PageWith("(Uden navn) Indkomst", "Revisorerne 05.03.2024 09:07")));
    EXPECT_EQ(MainForm().Fields().back()->GetPixelRect(), field);
    EXPECT_EQ(MainForm().Lines().Extent(), extent);
}

TEST_F(Printouts, ATallScreenFormContinuesOnFurtherSheets) {
    OpenScreenForm(*fDocument, {.Form = SymbolCode("Lang")});
    PrintFromList({"(Uden navn)   Lang"});
    EXPECT_THAT(Pages(), AllOf(testing::SizeIs(testing::Gt(1U)), Each(PageWith("Revisorerne"))));
    ExpectEveryLineOnce();
}

TEST_F(Printouts, AllNotesOfTheAudienceArePrintedWithBreaksBetweenThem) {
    fCommands.PrintAllNotes(*fDocument);
    Options().NoteTarget = NoteAudience::TaxAuthority;
    fCommands.PrintAllNotes(*fDocument);
    EXPECT_THAT(fMessages.Texts(), ElementsAre("Der er valgt 'Ingen noter' i udskriftsindstillinger!",
                                               "Der er ingen noter i dokumentet!"));
    EXPECT_THAT(Pages(), IsEmpty());

    std::string lines;
    for (int line = 0; line < 30; ++line) lines += "\\nmere";
    ImportTestNotes(*fDocument, fmt::format("NOTE\tFradrag\tT\tFradraget{0} slut\t\n"
                                            "NOTE\tLoen\tC\tTil kunden\t\n"
                                            "NOTE\tRenter\tT\tRenterne{0} slut\t\n",
                                            lines));
    fCommands.PrintAllNotes(*fDocument);
    EXPECT_THAT(Pages(), ElementsAre(PageWith("Notehoved Note 1 Fradraget", "slut"),
                                     AllOf(PageWith("Note 2 Renterne", "slut"), Without("Notehoved"))));
}

}  // namespace
}  // namespace tavolin
