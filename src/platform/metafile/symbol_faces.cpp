#include "platform/metafile/symbol_faces.h"

#include "core/text.h"
#include "platform/qt_text.h"

namespace tavolin::metafile {
namespace {

/// Each byte stands for the sign in the same place.
struct SignTable {
    std::string_view Bytes;
    std::u16string_view Signs;
};

/// The whole of Symbol that Unicode has, also the pieces of tall brackets, braces and integrals. Bytes that agree
/// with Windows-1252, such as digits and the degree sign, need no entry.
constexpr SignTable kSymbol = {
    "\"$'*-@ABCDEFGHIJKLMNOPQRSTUVWXYZ\\^abcdefghijklmnopqrstuvwxyz~"
    "\xA0\xA1\xA2\xA3\xA4\xA5\xA6\xA7\xA8\xA9\xAA\xAB\xAC\xAD\xAE\xAF"
    "\xB2\xB3\xB4\xB5\xB6\xB7\xB8\xB9\xBA\xBB\xBC\xBD\xBE\xBF"
    "\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF"
    "\xD0\xD1\xD2\xD3\xD4\xD5\xD6\xD7\xD8\xD9\xDA\xDB\xDC\xDD\xDE\xDF"
    "\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF"
    "\xF1\xF2\xF3\xF4\xF5\xF6\xF7\xF8\xF9\xFA\xFB\xFC\xFD\xFE",
    u"∀∃∋∗−≅ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ∴⊥αβχδεφγηιϕκλμνοπθρστυϖωξψζ∼"
    u"€ϒ′≤⁄∞ƒ♣♦♥♠↔←↑→↓"
    u"″≥×∝∂•÷≠≡≈…⏐⎯↵"
    u"ℵℑℜ℘⊗⊕∅∩∪⊃⊇⊄⊂⊆∈∉"
    u"∠∇®©™∏√⋅¬∧∨⇔⇐⇑⇒⇓"
    u"◊〈®©™∑⎛⎜⎝⎡⎢⎣⎧⎨⎩⎪"
    u"〉∫⌠⎮⌡⎞⎟⎠⎤⎥⎦⎫⎬⎭"};

constexpr SignTable kWingdings = {"\"(*lmnopqrux\x9F\xA1\xA7\xA8\xD8\xDF\xE0\xE1\xE2\xE8\xF0\xFB\xFC\xFD\xFE",
                                  u"✂☎✉●❍■□□❑❒◆☒•○▪☐➢←→↑↓➔⇨✗✓☒☑"};

/// Of Webdings, as of Wingdings, the boxes, bullets, ticks and triangles of forms.
constexpr SignTable kWebdings = {"3456acgn", u"◄►▲▼✔□■●"};

static_assert(kSymbol.Bytes.size() == kSymbol.Signs.size() && kWingdings.Bytes.size() == kWingdings.Signs.size() &&
              kWebdings.Bytes.size() == kWebdings.Signs.size());

}  // namespace

Repertoire RepertoireOf(std::string_view faceName) {
    if (EqualsIgnoreCase(faceName, "Symbol")) return Repertoire::Symbol;
    if (EqualsIgnoreCase(faceName, "Wingdings")) return Repertoire::Wingdings;
    return EqualsIgnoreCase(faceName, "Webdings") ? Repertoire::Webdings : Repertoire::Letters;
}

QString DecodeText(std::string_view bytes, Repertoire repertoire) {
    const SignTable table = repertoire == Repertoire::Symbol      ? kSymbol
                            : repertoire == Repertoire::Wingdings ? kWingdings
                            : repertoire == Repertoire::Webdings  ? kWebdings
                                                                  : SignTable();
    QString text = ToQString(bytes);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const std::size_t sign = table.Bytes.find(bytes[i]);
        if (sign != std::string_view::npos) text[i] = table.Signs[sign];
        if (IsControl(bytes[i])) text[i] = ' ';
    }
    return text;
}

}  // namespace tavolin::metafile
