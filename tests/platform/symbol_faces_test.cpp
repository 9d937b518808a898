#include <gtest/gtest.h>

#include "platform/metafile/character_sets.h"

namespace tavolin::metafile {
namespace {

constexpr std::uint8_t kSymbolCharacters = 2;

TEST(SymbolFaces, EachByteShowsTheSignOfItsFace) {
    struct Case {
        std::string_view Face;
        std::string_view Bytes;
        std::u16string_view Shown;
    };
    const Case cases[] = {
        {"Symbol", "S\xB7\xB3\xB0\xB1", u"Σ•≥°±"},
        {"Symbol", "\xE6\xE7\xE8 \xE9\xEA\xEB \xEC\xED\xEE\xEF", u"⎛⎜⎝ ⎡⎢⎣ ⎧⎨⎩⎪"},
        {"SYMBOL", "\xF3\xF4\xF5 \xF6\xF7\xF8 \xF9\xFA\xFB \xFC\xFD\xFE", u"⌠⎮⌡ ⎞⎟⎠ ⎤⎥⎦ ⎫⎬⎭"},
        {"Symbol", "\xE1p\xF1 \"p\xCE\\@~", u"\u2329π\u232A ∀π∈∴≅∼"},
        {"Webdings", "ng", u"●■"},
        {"webdings", "c a 3456 b", u"□ ✔ ◄►▲▼ b"},
        {"Wingdings", "n\xFE", u"■☑"},
        {"Arial", "ng\xE9", u"ngé"},
    };
    for (const Case& each : cases) {
        const QString shown = DecodeText(each.Bytes, RepertoireOf(each.Face), kSymbolCharacters).Text;
        EXPECT_EQ(shown.toStdString(), QString::fromUtf16(each.Shown.data(), each.Shown.size()).toStdString())
            << each.Face << ": " << each.Bytes;
    }
}

}  // namespace
}  // namespace tavolin::metafile
