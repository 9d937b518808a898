#include <array>
#include <string>

#include <gtest/gtest.h>

#include "platform/metafile/character_sets.h"
#include "platform/symbol_font_signs.h"

namespace tavolin::metafile {
namespace {

constexpr std::uint8_t kSymbolCharacters = 2;

QString Shown(std::u16string_view text) {
    return QString::fromUtf16(text.data(), text.size());
}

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
        {"Symbol", "a\x80\x9F\xF0\xFF\tb", u"α β"},
        {"Webdings", "ng", u"⬤⬛"},
        {"webdings", "c a 3456 b", u"⬜ ✔ ⏴⏵⏶⏷ 🚲"},
        {"Wingdings", "n\xFEy", u"◼🗹⮹"},
        {"wingdings 2", "P\x80\x99i", u"🗸☉○⓪"},
        {"Wingdings 3", "\x70\x81\xAC\xF1\xFF", u"▲⯅🢜"},
        {"Arial", "ng\xE9\x80", u"ngé€"},
    };
    for (const Case& each : cases) {
        const QString shown = DecodeText(each.Bytes, RepertoireOf(each.Face), kSymbolCharacters).Text;
        EXPECT_EQ(shown.toStdString(), Shown(each.Shown).toStdString()) << each.Face << ": " << each.Bytes;
    }
}

/// Signs beyond the first plane of Unicode take two places of the text, and a byte that prints nothing gives its
/// width to the sign before it.
TEST(SymbolFaces, EachSignKeepsTheBytesItWasWrittenIn) {
    const DecodedText pair = DecodeText("bc", Repertoire::Webdings, kSymbolCharacters);
    EXPECT_EQ(pair.Text.size(), 3);
    EXPECT_EQ(pair.Count(), 2U);
    EXPECT_EQ(pair.Character(0).toString().toStdString(), "🚲");
    EXPECT_EQ(pair.Character(1).toString().toStdString(), "⬜");
    EXPECT_EQ(pair.Starts, (std::vector<std::size_t>{0, 1, 2}));

    const DecodedText gaps = DecodeText(
        "\x80"
        "a\x80\x81"
        "b\xFF",
        Repertoire::Symbol, kSymbolCharacters);
    EXPECT_EQ(gaps.Text.toStdString(), "αβ");
    EXPECT_EQ(gaps.Starts, (std::vector<std::size_t>{0, 4, 6}));

    const DecodedText empty = DecodeText("\x80\xFF", Repertoire::Symbol, kSymbolCharacters);
    EXPECT_EQ(empty.Count(), 0U);
    EXPECT_EQ(empty.Starts, (std::vector<std::size_t>{2}));
}

std::u32string Counting(char32_t first, int count) {
    std::u32string signs;
    for (int i = 0; i < count; ++i) signs += static_cast<char32_t>(first + i);
    return signs;
}

QString ShownByte(unsigned byte, std::string_view face) {
    return DecodeText(std::string(1, static_cast<char>(byte)), RepertoireOf(face), kSymbolCharacters).Text;
}

/// All 256 bytes of Symbol: control characters show as blanks, and a byte outside the runs below prints nothing.
TEST(SymbolFaces, EveryByteOfSymbol) {
    struct Run {
        unsigned First;
        std::u32string Signs;
    };
    const Run runs[] = {
        {0x20, U" !∀#∃%&∋()∗+,−"},
        {0x2E, Counting(0x2E, 18)},
        {0x40, U"≅ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ[∴]⊥_‾αβχδεφγηιϕκλμνοπθρστυϖωξψζ{|}∼"},
        {0xA0, U"€ϒ′≤⁄∞ƒ♣♦♥♠↔←↑→↓°±″≥×∝∂•÷≠≡≈…⏐⎯↵ℵℑℜ℘⊗⊕∅∩∪⊃⊇⊄⊂⊆∈∉∠∇®©™∏√⋅¬∧∨⇔⇐⇑⇒⇓◊〈®©™∑⎛⎜⎝⎡⎢⎣⎧⎨⎩⎪"},
        {0xF1, U"〉∫⌠⎮⌡⎞⎟⎠⎤⎥⎦⎫⎬⎭"},
    };
    std::array<char32_t, 256> expected{};
    std::fill_n(expected.begin(), 0x20, U' ');
    for (const Run& run : runs) {
        ASSERT_LE(run.First + run.Signs.size(), expected.size());
        std::ranges::copy(run.Signs, expected.begin() + run.First);
    }
    for (unsigned byte = 0; byte < expected.size(); ++byte) {
        const QString wanted = expected[byte] ? QString::fromUcs4(&expected[byte], 1) : QString();
        EXPECT_EQ(ShownByte(byte, "Symbol").toStdString(), wanted.toStdString()) << "0x" << std::hex << byte;
    }
}

/// All 256 bytes of each font of signs against Unicode's mappings: a byte that a mapping leaves out prints nothing.
TEST(SymbolFaces, EveryByteOfEachFontOfSigns) {
    for (const SignFont& font : kSignFonts) {
        std::array<char32_t, 256> expected{};
        std::fill_n(expected.begin(), 0x21, U' ');
        for (const FontSign& sign : font.Signs) expected[sign.Byte] = sign.Sign;
        for (unsigned byte = 0; byte < expected.size(); ++byte) {
            const QString wanted = expected[byte] ? QString::fromUcs4(&expected[byte], 1) : QString();
            EXPECT_EQ(ShownByte(byte, font.Face).toStdString(), wanted.toStdString())
                << font.Face << " 0x" << std::hex << byte;
        }
    }
}

}  // namespace
}  // namespace tavolin::metafile
