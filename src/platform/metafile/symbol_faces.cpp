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

constexpr SignTable kSymbol = {
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-"
    "\xA0\xA3\xA5\xA7\xA8\xA9\xAA\xAB\xAC\xAD\xAE\xAF\xB3\xB4\xB7\xB8\xB9\xBA\xBB\xBC\xD2\xD3\xD4\xD6\xD7\xDE\xE5",
    u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖαβχδεφγηιϕκλμνοπθρστυϖωξψζ−"
    u"€≤∞♣♦♥♠↔←↑→↓≥×•÷≠≡≈…®©™√⋅⇒∑"};

constexpr SignTable kWingdings = {"\"(*lmnopqrux\x9F\xA1\xA7\xA8\xD8\xDF\xE0\xE1\xE2\xE8\xF0\xFB\xFC\xFD\xFE",
                                  u"✂☎✉●❍■□□❑❒◆☒•○▪☐➢←→↑↓➔⇨✗✓☒☑"};

static_assert(kSymbol.Bytes.size() == kSymbol.Signs.size() && kWingdings.Bytes.size() == kWingdings.Signs.size());

}  // namespace

Repertoire RepertoireOf(std::string_view faceName) {
    if (EqualsIgnoreCase(faceName, "Symbol")) return Repertoire::Symbol;
    return EqualsIgnoreCase(faceName, "Wingdings") ? Repertoire::Wingdings : Repertoire::Letters;
}

QString DecodeText(std::string_view bytes, Repertoire repertoire) {
    const SignTable table = repertoire == Repertoire::Symbol      ? kSymbol
                            : repertoire == Repertoire::Wingdings ? kWingdings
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
