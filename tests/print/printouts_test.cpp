#include <QLabel>
#include <QRadioButton>
#include <fmt/core.h>

#include "core/clock.h"
#include "core/encoding.h"
#include "core/files/paths.h"
#include "document/screen_forms.h"
#include "forms/form.h"
#include "forms/printing/printer_metrics.h"
#include "print/dialogs/margins_dialog.h"
#include "print/print_test.h"
#include "support/modal_dialogs.h"
#include "support/pdf_reading.h"
#include "support/widgets.h"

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

/// Margins stored while other paper was chosen, or by hand: a printout within margins is made only when the margins
/// dialog would take them on the paper that it is printed on.
TEST_F(Printouts, MarginsThatLeaveNoRoomOnThePaperStopThePrintoutWithAWordOfWhere) {
    constexpr auto kPortrait = Orientation::Portrait;
    constexpr auto kLandscape = Orientation::Landscape;
    const struct {
        Orientation Paper;
        double Left, Right, Top, Bottom;
        /// The pair that is named, or nothing when the printout is made.
        const char* Refused;
    } cases[] = {
        {kPortrait, 20, 20, 20, 20, ""},
        {kPortrait, 0, 0, 0, 0, ""},
        {kPortrait, 100, 104.8, 20, 20, ""},
        {kPortrait, 150, 54.5, 150, 141.5, ""},
        {kPortrait, 150, 60, 20, 20,
         "Den venstre og højre margen er 150,0 og 60,0 mm, og tilsammen må de højst være 204,8 mm."},
        {kPortrait, 100, 104.9, 20, 20, "Den venstre og højre margen er 100,0 og 104,9 mm"},
        {kPortrait, 20, 20, 150, 143,
         "Den øverste og nederste margen er 150,0 og 143,0 mm, og tilsammen må de højst være 292,0 mm."},
        {kPortrait, 1000, 400, 20, 20, "Den venstre og højre margen er 1000,0 og 400,0 mm"},
        {kLandscape, 150, 60, 20, 20, ""},
        {kLandscape, 150, 142, 100, 104.8, ""},
        {kLandscape, 150, 142.1, 20, 20,
         "Den venstre og højre margen er 150,0 og 142,1 mm, og tilsammen må de højst være 292,0 mm."},
        {kLandscape, 20, 20, 150, 60,
         "Den øverste og nederste margen er 150,0 og 60,0 mm, og tilsammen må de højst være 204,8 mm."},
        {kLandscape, 200, 100, 200, 10,
         "mm i landskab:\nDen venstre og højre margen er 200,0 og 100,0 mm, og tilsammen må de højst være 292,0 "
         "mm.\nDen øverste og nederste margen er 200,0 og 10,0 mm"},
    };
    for (const auto& [paper, left, right, top, bottom, refused] : cases) {
        SCOPED_TRACE(
            fmt::format("{} {} {} {} {}", paper == kPortrait ? "portrait" : "landscape", left, right, top, bottom));
        fPrinter.SetOrientation(paper);
        Options().LeftMargin = left;
        Options().RightMargin = right;
        Options().TopMargin = top;
        Options().BottomMargin = bottom;
        // The margins dialog, shown on this paper, takes what prints and mends what does not.
        TPrintOptions edited = Options();
        const NextDialog user([](QDialog& dialog) {
            // Each press mends one margin that the dialog refuses.
            for (int press = 0; press < 4 && dialog.isVisible(); ++press) Press(dialog, "OKButton");
            if (dialog.isVisible()) dialog.reject();
        });
        EditMargins(nullptr, edited, fPrinter.Geometry());
        EXPECT_EQ(std::tuple(edited.LeftMargin, edited.RightMargin, edited.TopMargin, edited.BottomMargin) ==
                      std::tuple(left, right, top, bottom),
                  *refused == '\0');

        const RecordedMessages messages;
        std::filesystem::remove(fPrinter.File);
        Guarded("Test", [&] { PrintItem("Bilag"); });

        if (*refused == '\0') {
            EXPECT_THAT(messages.Texts(), IsEmpty());
            EXPECT_THAT(Pages(), ElementsAre(PageWith("Fradrag 55", "Renter igen 300")));
            continue;
        }
        // Not even an empty file is left.
        EXPECT_FALSE(std::filesystem::exists(fPrinter.File));
        EXPECT_FALSE(fPrinter.Printing());
        EXPECT_FALSE(fDocument->IsPrinting());
        ASSERT_EQ(messages.Boxes.size(), 1U);
        EXPECT_EQ(messages.Beeps, 1);
        EXPECT_THAT(
            messages.Boxes[0].Text,
            AllOf(testing::StartsWith(
                      "Margenerne giver ikke plads til udskriften på papiret, "_dk +
                      std::string(paper == kPortrait ? "210 x 297 mm i portræt:"_dk : "297 x 210 mm i landskab:"_dk)),
                  testing::HasSubstr(FromUtf8(refused)),
                  testing::EndsWith(".\nRet dem under \"Udskriftsindstillinger...\" med knappen \"Margener...\". "
                                    "Udskriften afbrydes.")));
    }
    EXPECT_EQ(fPrinter.GetOrientation(), kLandscape);
}

TEST_F(Printouts, MarginsWithoutRoomStopTheWholeDocumentOfAPrintoutThatUsesThem) {
    Options().LeftMargin = 150;
    Options().RightMargin = 60;
    const auto print = [this](const std::function<void()>& command) {
        fMessages.Boxes.clear();
        std::filesystem::remove(fPrinter.File);
        Guarded("Test", command);
    };

    // A form on the fixed grid of its backgrounds does not use the margins.
    print([this] { PrintFromList({"Opgørelse"}); });
    EXPECT_THAT(Pages(), ElementsAre(PageWith("Revisorerne", "side 1")));
    EXPECT_THAT(fMessages.Texts(), IsEmpty());

    print([this] { PrintFromList({"Opgørelse", "Bilag", "(Uden navn)   Indkomst"}); });
    EXPECT_THAT(Pages(), IsEmpty());
    EXPECT_THAT(fMessages.Texts(), ElementsAre(testing::StartsWith("Margenerne giver ikke plads")));

    print([this] { fCommands.PrintScreenForm(MainForm()); });
    EXPECT_THAT(Pages(), IsEmpty());
    EXPECT_THAT(fMessages.Texts(), ElementsAre(testing::StartsWith("Margenerne giver ikke plads")));

    ImportTestNotes(*fDocument, "NOTE\tRenter\tC\tOm renterne\t\n");
    Options().NoteTarget = NoteAudience::Client;
    print([this] { fCommands.PrintAllNotes(*fDocument); });
    EXPECT_THAT(Pages(), IsEmpty());
    EXPECT_THAT(fMessages.Texts(), ElementsAre(testing::StartsWith("Margenerne giver ikke plads")));

    // Paper turned for a wide printout must leave room too.
    Options().NoteTarget = NoteAudience::NoNotes;
    Options().LeftMargin = 20;
    Options().RightMargin = 20;
    Options().TopMargin = 150;
    Options().BottomMargin = 100;
    print([this] { PrintWideForm(WideChoice::Portrait); });
    EXPECT_THAT(Pages().at(1), PageWith("Venstre 412.000", "side 2"));
    EXPECT_THAT(fMessages.Texts(), IsEmpty());
    print([this] { PrintWideForm(WideChoice::Landscape); });
    EXPECT_THAT(Pages(), IsEmpty());
    EXPECT_THAT(fMessages.Texts(),
                ElementsAre(AllOf(testing::HasSubstr("i landskab"), testing::HasSubstr("øverste og nederste"_dk))));
    EXPECT_EQ(fPrinter.GetOrientation(), Orientation::Portrait);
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
