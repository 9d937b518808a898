#include <gmock/gmock.h>

#include "mkyear/calculation.h"
#include "mkyear/compile_year.h"
#include "mkyear/drawing.h"
#include "mkyear/metafile_writer.h"

namespace tavolin {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

TEST(Drawing, MeasuresInTenthsOfAMillimetreDownThePage) {
    const std::string source = "pen 0.3 1 2 3; line 20 15 190 15.5\nfont \"Arial\" 10 bold\ntext 5 6 right \"@År\"";
    MetafileWriter expected;
    expected.MapMode(2).Pen(3, 0x030201).Line(200, -150, 1900, -155);
    expected.TextFont("Arial", 35, true).TextAlignment(26).Text(50, -60, "@\xC5r");
    EXPECT_EQ(CompileDrawing({"page", source}), expected.Bytes());
}

TEST(Drawing, RefusesWhatAMetafileCannotHold) {
    for (const std::string statement : {"line 0 0 4000 0", "color 0 256 0", "circle 1 2 3"}) {
        const YearSource source{"page", "\n" + statement};
        EXPECT_THAT([&] { CompileDrawing(source); }, ThrowsMessage<YearSourceError>(StartsWith("page:2:")));
    }
}

TEST(Calculation, RefusesWhatWouldDamageTheFile) {
    for (const std::string statement : {"period 01.01.2024 31.06.2024", R"(note Løn "a\x09b")", "Løn = 1 2"}) {
        const YearSource source{"case", "AarsTal = 2024\n" + statement};
        EXPECT_THAT([&] { CompileCalculation(source); }, ThrowsMessage<YearSourceError>(StartsWith("case:2:")));
    }
}

}  // namespace
}  // namespace tavolin
