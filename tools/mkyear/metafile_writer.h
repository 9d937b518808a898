#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tavolin {

/// Writes a Windows metafile record by record. The program itself only reads them.
class MetafileWriter {
public:
    /// Adds a record of 16-bit words, in the order in which they are stored, followed by padded bytes.
    MetafileWriter& Record(std::uint16_t function, std::initializer_list<int> words = {}, std::string_view bytes = {});

    MetafileWriter& MapMode(int mode) { return Record(0x0103, {mode}); }
    MetafileWriter& Window(int x, int y, int width, int height);

    /// These create an object, select it and delete the one of its kind that it replaces. Colours are 0xBBGGRR.
    MetafileWriter& Pen(int width, int color);
    MetafileWriter& Brush(int color);
    MetafileWriter& HollowBrush();
    MetafileWriter& TextFont(std::string_view face, int height, bool bold = false);

    MetafileWriter& TextColor(int color) { return Record(0x0209, {color, color >> 16}); }
    /// 0 left, 2 right or 6 centre, plus 8 for the bottom or 24 for the baseline.
    MetafileWriter& TextAlignment(int flags) { return Record(0x012E, {flags}); }
    MetafileWriter& Text(int x, int y, std::string_view text);
    MetafileWriter& Line(int x1, int y1, int x2, int y2) { return Record(0x0214, {y1, x1}).Record(0x0213, {y2, x2}); }
    MetafileWriter& Rectangle(int left, int top, int right, int bottom) {
        return Record(0x041B, {bottom, right, top, left});
    }

    std::string Bytes() const;
    /// With a placeable header, which gives the picture's size on paper.
    std::string PlaceableBytes(int width, int height, int unitsPerInch) const;

private:
    MetafileWriter& SelectNew(int& current);

    std::string fRecords;
    std::size_t fLongestRecord = 3;
    int fPen = -1;
    int fBrush = -1;
    int fFont = -1;
};

}  // namespace tavolin
