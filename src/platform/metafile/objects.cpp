#include "platform/metafile/objects.h"

#include <algorithm>
#include <array>

#include "platform/drawing/qt_fonts.h"
#include "platform/metafile/bitmaps.h"

namespace tavolin::metafile {
namespace {

template <typename Value, std::size_t N>
Value Pick(const std::array<Value, N>& choices, std::size_t index) {
    return choices[index < N ? index : 0];
}

Object ReadPen(Parameters& parameters) {
    constexpr std::array kStyles = {Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                    Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen};
    constexpr std::array kCaps = {Qt::RoundCap, Qt::SquareCap, Qt::FlatCap};
    constexpr std::array kJoins = {Qt::RoundJoin, Qt::BevelJoin, Qt::MiterJoin};
    const unsigned style = parameters.Word();
    const int width = std::abs(parameters.PointXY().x());
    return QPen(parameters.Rgb(), width, Pick(kStyles, style & 0xF), Pick(kCaps, style >> 8 & 0xF),
                Pick(kJoins, style >> 12));
}

Object ReadBrush(Parameters& parameters) {
    constexpr unsigned kHollow = 1;
    constexpr std::array kHatches = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                     Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    const unsigned style = parameters.Word();
    const QColor color = parameters.Rgb();
    if (style == kHollow) return QBrush();
    return QBrush(color, style == kHatchedBrush ? Pick(kHatches, parameters.Word()) : Qt::SolidPattern);
}

Object ReadPatternBrush(Parameters& parameters) {
    parameters.Long();  // the style and the use of colours
    return QBrush(BitmapImage(parameters.Rest()));
}

FaceKind KindOf(unsigned pitchAndFamily) {
    constexpr unsigned kPitchMask = 0x03, kFixedPitch = 0x01, kFamilyMask = 0xF0, kRoman = 0x10, kModern = 0x30;
    const unsigned family = pitchAndFamily & kFamilyMask;
    if ((pitchAndFamily & kPitchMask) == kFixedPitch || pitchAndFamily == kModern) return FaceKind::FixedPitch;
    return family == kRoman ? FaceKind::Serif : FaceKind::Sans;
}

Object ReadFont(Parameters& parameters) {
    constexpr int kLeastBoldWeight = 600;
    constexpr std::size_t kMaxNameLength = 32;
    LogicalFont font{.Height = parameters.Short(), .Width = parameters.Short(), .Escapement = parameters.Short()};
    parameters.Short();  // the orientation of single characters
    const int weight = parameters.Short();
    const std::string_view styles = parameters.Bytes(3);
    font.CharacterSet = parameters.Byte();
    parameters.Bytes(3);  // precisions and quality
    const FaceKind kind = KindOf(parameters.Byte());
    const std::string_view name = parameters.Rest().substr(0, std::min(parameters.Rest().find('\0'), kMaxNameLength));

    font.Characters = RepertoireOf(name);
    font.Face = FontOfFace(font.Characters == Repertoire::Letters ? name : "Arial", kind);
    font.Face.setBold(weight >= kLeastBoldWeight);
    font.Face.setItalic(styles[0] != 0);
    font.Face.setUnderline(styles[1] != 0);
    font.Face.setStrikeOut(styles[2] != 0);
    return font;
}

Object ReadRegion(Parameters& parameters) {
    parameters.Bytes(10);  // chain, type, count and size
    const int bands = parameters.Word();
    parameters.Bytes(10);  // the longest band and the bounds
    LogicalRegion region;
    for (int band = 0; band < bands; ++band) {
        const int edges = parameters.Word();
        const int top = parameters.Short();
        const int bottom = parameters.Short();
        for (int edge = 0; edge + 1 < edges; edge += 2) {
            const int left = parameters.Short();
            region.emplace_back(QPointF(left, top), QPointF(parameters.Short(), bottom));
        }
        parameters.Word();
    }
    return region;
}

}  // namespace

Object& ObjectTable::TakeSlot() {
    if (fFreeNumbers.empty()) return fObjects.emplace_back();
    return fObjects[fFreeNumbers.extract(fFreeNumbers.begin()).value()];
}

bool ObjectTable::Play(Function kind, Parameters& parameters) {
    // The slot is taken first, so that a damaged object does not shift the numbers of the later ones.
    const auto create = [&](Object (*read)(Parameters&)) {
        Object& slot = TakeSlot();
        slot = read(parameters);
        return true;
    };
    switch (kind) {
        case Function::CreatePen: return create(ReadPen);
        case Function::CreateBrush: return create(ReadBrush);
        case Function::DibCreatePatternBrush: return create(ReadPatternBrush);
        case Function::CreateFont: return create(ReadFont);
        case Function::CreateRegion: return create(ReadRegion);
        // A pattern in the format of its author's screen, nearly always a shading.
        case Function::CreatePatternBrush: TakeSlot() = QBrush(Qt::lightGray); return true;
        case Function::CreateBitmap:
        case Function::CreateBitmapIndirect:
        case Function::CreatePalette: TakeSlot(); return true;
        case Function::DeleteObject:
            if (const std::size_t number = parameters.Word(); number < fObjects.size()) {
                fObjects[number] = {};
                fFreeNumbers.insert(number);
            }
            return true;
        default: return false;
    }
}

}  // namespace tavolin::metafile
