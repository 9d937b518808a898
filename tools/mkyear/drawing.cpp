#include "mkyear/drawing.h"

#include <cmath>

#include "core/number_text.h"
#include "mkyear/metafile_writer.h"
#include "mkyear/name_table.h"
#include "mkyear/source_reader.h"

namespace tavolin {
namespace {

using mkyear::SourceReader;

/// The mapping mode of tenths of a millimetre, whose y axis runs up the page.
constexpr int kLowMetric = 2;
constexpr double kUnitsPerMillimetre = 10;
constexpr double kUnitsPerPoint = 254.0 / 72;
constexpr int kMaxUnits = 0x7FFF;
constexpr std::size_t kMaxIntensity = 255;

constexpr char kAlignLeft = 0;
constexpr char kAlignBaseline = 24;
constexpr mkyear::Keyword kAlignments[] = {{"left", kAlignLeft}, {"right", 2}, {"center", 6}};

struct Place {
    int X;
    int Y;
};

int ReadLength(SourceReader& in, double scale = kUnitsPerMillimetre) {
    const long double units = ParseDecimal(in.ReadDecimal()).value_or(0) * scale;
    if (units < 0 || units > kMaxUnits) in.Fail("a length is out of range");
    return static_cast<int>(std::lround(units));
}

Place ReadPlace(SourceReader& in) {
    return {ReadLength(in), -ReadLength(in)};
}

int ReadColor(SourceReader& in) {
    std::size_t color = 0;
    for (const int shift : {0, 8, 16}) color |= in.ReadNumber(kMaxIntensity).Value << shift;
    return static_cast<int>(color);
}

void ReadStatement(SourceReader& in, MetafileWriter& out) {
    if (in.Accept("pen")) {
        const int width = ReadLength(in);
        out.Pen(width, ReadColor(in));
    } else if (in.Accept("brush")) {
        in.Accept("none") ? out.HollowBrush() : out.Brush(ReadColor(in));
    } else if (in.Accept("font")) {
        const std::string face = in.ReadString();
        const int height = ReadLength(in, kUnitsPerPoint);
        out.TextFont(face, height, in.Accept("bold"));
    } else if (in.Accept("color")) {
        out.TextColor(ReadColor(in));
    } else if (in.Accept("line")) {
        const Place from = ReadPlace(in), to = ReadPlace(in);
        out.Line(from.X, from.Y, to.X, to.Y);
    } else if (in.Accept("rectangle")) {
        const Place from = ReadPlace(in), to = ReadPlace(in);
        out.Rectangle(from.X, from.Y, to.X, to.Y);
    } else if (in.Accept("text")) {
        const Place place = ReadPlace(in);
        out.TextAlignment(in.AcceptOneOf(kAlignments).value_or(kAlignLeft) | kAlignBaseline);
        out.Text(place.X, place.Y, in.ReadString());
    } else {
        in.FailExpected("a statement of a drawing");
    }
}

}  // namespace

std::string CompileDrawing(const YearSource& source) {
    mkyear::NameTable names;
    SourceReader in(source, names);
    MetafileWriter out;
    out.MapMode(kLowMetric);
    while (in.NextStatement()) {
        ReadStatement(in, out);
        in.ExpectStatementEnd();
    }
    return out.Bytes();
}

}  // namespace tavolin
