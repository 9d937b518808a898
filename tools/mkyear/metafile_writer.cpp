#include "mkyear/metafile_writer.h"

#include <algorithm>

namespace tavolin {
namespace {

/// A pen, a brush, a font, and the one that is about to replace one of them.
constexpr int kObjectCount = 4;

std::string Words(std::initializer_list<int> words) {
    std::string bytes;
    for (const int word : words) bytes.append({static_cast<char>(word), static_cast<char>(word >> 8)});
    return bytes;
}

std::string Long(std::size_t value) {
    return Words({static_cast<int>(value & 0xFFFF), static_cast<int>(value >> 16)});
}

std::string Padded(std::string_view bytes) {
    return std::string(bytes).append(bytes.size() % 2, '\0');
}

}  // namespace

MetafileWriter& MetafileWriter::Record(std::uint16_t function, std::initializer_list<int> words,
                                       std::string_view bytes) {
    const std::string body = Words({function}) + Words(words) + Padded(bytes);
    const std::size_t length = 2 + body.size() / 2;
    fRecords += Long(length) + body;
    fLongestRecord = std::max(fLongestRecord, length);
    return *this;
}

MetafileWriter& MetafileWriter::Window(int x, int y, int width, int height) {
    return Record(0x020B, {y, x}).Record(0x020C, {height, width});
}

MetafileWriter& MetafileWriter::SelectNew(int& current) {
    int number = 0;
    while (number == fPen || number == fBrush || number == fFont) ++number;
    Record(0x012D, {number});
    if (current >= 0) Record(0x01F0, {current});
    current = number;
    return *this;
}

MetafileWriter& MetafileWriter::Pen(int width, int color) {
    return Record(0x02FA, {0, width, 0, color, color >> 16}).SelectNew(fPen);
}

MetafileWriter& MetafileWriter::Brush(int color) {
    return Record(0x02FC, {0, color, color >> 16, 0}).SelectNew(fBrush);
}

MetafileWriter& MetafileWriter::HollowBrush() {
    return Record(0x02FC, {1, 0, 0, 0}).SelectNew(fBrush);
}

MetafileWriter& MetafileWriter::TextFont(std::string_view face, int height, bool bold) {
    std::string name(face);
    name.resize(32);
    return Record(0x02FB, {-height, 0, 0, 0, bold ? 700 : 400, 0, 0, 0, 0}, name).SelectNew(fFont);
}

MetafileWriter& MetafileWriter::Text(int x, int y, std::string_view text) {
    return Record(0x0521, {static_cast<int>(text.size())}, Padded(text) + Words({y, x}));
}

std::string MetafileWriter::Bytes() const {
    constexpr int kHeaderWords = 9;
    const std::string records = fRecords + Long(3) + Words({0});
    return Words({1, kHeaderWords, 0x0300}) + Long(kHeaderWords + records.size() / 2) + Words({kObjectCount}) +
           Long(fLongestRecord) + Words({0}) + records;
}

std::string MetafileWriter::PlaceableBytes(int width, int height, int unitsPerInch) const {
    const int checksum = 0xCDD7 ^ 0x9AC6 ^ width ^ height ^ unitsPerInch;
    return Words({0xCDD7, 0x9AC6, 0, 0, 0, width, height, unitsPerInch, 0, 0, checksum}) + Bytes();
}

}  // namespace tavolin
