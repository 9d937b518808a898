#include "notes/note_print_inf.h"

#include <gmock/gmock.h>

#include "core/encoding.h"
#include "support/note_server.h"
#include "support/recording_canvas.h"

namespace tavolin {
namespace {

using testing::ElementsAre;

class NotePrintInf : public testing::Test {
protected:
    TNotePrintInf Measured(const std::string& name, int lineWidth) {
        TNotePrintInf note({.VarName = name, .Number = 7});
        note.LoadNotes(fServer, PrintLanguage::Danish, lineWidth);
        note.Calculate(fFonts, fCanvas);
        return note;
    }

    /// Each text as "text|font size|top|right edge".
    std::vector<std::string> Painted(const TNotePrintInf& note) {
        note.Paint(fFonts, fCanvas, {100, 1000});
        std::vector<std::string> painted;
        for (const auto& [text, place, font] : fCanvas.Texts) {
            painted.push_back(ToUtf8(text) + '|' + std::to_string(font.Size) + '|' + std::to_string(place.Top) + '|' +
                              std::to_string(place.Right));
        }
        return painted;
    }

    RunningNoteServer fServer{
        "NOTE\tBoth\tCIT\tSe bilag\t\n"
        "LINE\tRente\t5\t\t\t00\n"
        "NOTE\tText\tCIT\tSe bilag\t\n"
        "NOTE\tLong\tCIT\t\t\n"
        "LINE\tabcdefghijklmnopqrstuvwxyzabcdefghijklmn\t5\t\t\t00\n"};
    NoteFonts fFonts{{.Size = 20}, {.Size = 9}, {.Size = 11}, {.Size = 10}, {.Size = 12}};
    RecordingCanvas fCanvas;
};

TEST_F(NotePrintInf, PaintsCaptionTextAndTableWithinItsMeasuredHeight) {
    const TNotePrintInf note = Measured("Both", 1000);
    EXPECT_THAT(Painted(note), ElementsAre("Note   7|20|1046|260", "Se bilag|9|1110|1100",  //
                                           "Tekst|11|1146|800", "Beløb |11|1146|1100",      //
                                           "Rente|10|1171|800", "5,00 |10|1171|1100",       //
                                           "I alt|12|1194|800", "5,00 |12|1194|1100"));
    EXPECT_EQ(note.Height(), 218);
}

TEST_F(NotePrintInf, WrapsTheTextOfANoteWithoutATable) {
    TNotePrintInf note = Measured("Text", 40);
    EXPECT_EQ(note.Height(), 2 * 18 + 2 * (46 + 18));
    EXPECT_TRUE(note.ColumnWidths().empty());
}

TEST_F(NotePrintInf, AWideColumnTakesFromTheOthersAndThenWidensTheNote) {
    TNotePrintInf fitted = Measured("Long", 500);
    EXPECT_THAT(fitted.ColumnWidths(), ElementsAre(410, testing::AllOf(testing::Ge(90), testing::Le(91))));
    EXPECT_EQ(fitted.Width(), 500);

    TNotePrintInf widened = Measured("Long", 400);
    EXPECT_THAT(widened.ColumnWidths(), ElementsAre(410, 55));
    EXPECT_EQ(widened.Width(), 465);
}

}  // namespace
}  // namespace tavolin
