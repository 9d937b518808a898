#include <array>
#include <string>

#include <gtest/gtest.h>

#include "platform/metafile/character_sets.h"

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
        {"Webdings", "ng", u"●■"},
        {"webdings", "c a 3456 b", u"□ ✔ ◄►▲▼ 🚲"},
        {"Wingdings", "n\xFEy", u"■☑⮹"},
        {"wingdings 2", "P\x80", u"🗸☉"},
        {"Wingdings 3", "\x74\xFF", u"▲🡇"},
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
    EXPECT_EQ(pair.Character(1).toString().toStdString(), "□");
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

/// All 256 bytes of each face: control characters show as blanks, and a byte outside the runs below prints nothing.
TEST(SymbolFaces, EveryByteOfEachFace) {
    struct Run {
        unsigned First;
        std::u32string Signs;
    };
    struct Face {
        std::string_view Name;
        std::vector<Run> Runs;
    };
    const Face faces[] = {
        {"Symbol",
         {{0x20, U" !∀#∃%&∋()∗+,−"},
          {0x2E, Counting(0x2E, 18)},
          {0x40, U"≅ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ[∴]⊥_‾αβχδεφγηιϕκλμνοπθρστυϖωξψζ{|}∼"},
          {0xA0, U"€ϒ′≤⁄∞ƒ♣♦♥♠↔←↑→↓°±″≥×∝∂•÷≠≡≈…⏐⎯↵ℵℑℜ℘⊗⊕∅∩∪⊃⊇⊄⊂⊆∈∉∠∇®©™∏√⋅¬∧∨⇔⇐⇑⇒⇓◊〈®©™∑⎛⎜⎝⎡⎢⎣⎧⎨⎩⎪"},
          {0xF1, U"〉∫⌠⎮⌡⎞⎟⎠⎤⎥⎦⎫⎬⎭"}}},
        {"Wingdings",
         {{0x20, U" 🖉✂✁👓🕭🕮🕯☎✆✉🖃📪📫📬📭🗀🗁🗎🗏🗐🗄⌛🖮🖰🖲🖳🖴🖫🖬✇✍🖎✌👌👍👎☜☞☝☟🖐☺😐☹💣☠🏳🏱✈☼💧❄🕆✞🕈✠✡☪☯ॐ☸"},
          {0x5E, Counting(0x2648, 12)},
          {0x6A, U"🙰🙵●❍■□□❑❒⬧⧫◆❖⬥☒⮹⌘🏵🏶🙶🙷"},
          {0x80, U"⓪"},
          {0x81, Counting(0x2460, 10)},
          {0x8B, U"⓿"},
          {0x8C, Counting(0x2776, 10)},
          {0x96, U"🙢🙠🙡🙣🙞🙜🙝🙟·•▪○🞆🞈◉◎🔿▪☐🟂✦★✶✴✹✵⯐⌖⟡⌑⯑✪✰"},
          {0xB7, Counting(0x1F550, 12)},
          {0xC3, Counting(0x2BB0, 8)},
          {0xCB, U"🙪🙫🙕🙔🙗🙖🙐🙑🙒🙓⌫⌦⮘➢⮙⮛⮈⮊⮉⮋←→↑↓🡬🡭🡯🡮🡸➔🡹🡻🡼🡽🡿🡾⇦⇨⇧⇩⬄⇳⬁⬀⬃⬂🢬🢭✗✓☒☑"}}},
        {"Wingdings 2",
         {{0x20, U" 🖊🖋🖌🖍✄✀🕾🕽"},
          {0x29, Counting(0x1F5C5, 9)},
          {0x32, U"📋🗑🗔🖵🖶🖷🖸🖭🖯🖱🖒🖓🖘🖙🖚🖛👈👉🖜🖝🖞🖟🖠🖡👆👇🖢🖣🖑🗴🗸🗵☑⮽☒⮾⮿🛇⦸🙱🙴🙲🙳‽🙹🙺🙻🙦🙤🙥🙧🙚🙘🙙🙛🄋"},
          {0x6A, Counting(0x2780, 10)},
          {0x74, U"🄌"},
          {0x75, Counting(0x278A, 10)},
          {0x80, U"☉🌕☽☾⸿✝🕇"},
          {0x87, Counting(0x1F55C, 12)},
          {0x93, U"🙨🙩⋅🞄⦁●⬤🞅🞇🞉⊙⦿🞌🞍◾■□🞑🞒🞓🞔▣🞕🞖🞗🞘⬩⬥◇🞚◈🞛🞜🞝🞞⬪⬧◊🞠◖◗⯊⯋⯀⯁⬟⯂⬣⬢⯃⯄"},
          {0xC6, Counting(0x1F7A1, 32)},
          {0xE6, U"🟂🟄🟆🟉🟊✶🟌🟎🟐🟒✹🟃🟇✯🟍🟔⯌⯍※⁂"}}},
        {"Wingdings 3",
         {{0x20, U" ⭠⭢⭡⭣⭦⭧⭩⭨⭰⭲⭱⭳⭶⭷⭹⭸⭺⭼⭻⭽⭤⭥⭪⭬⭫⭭⭍"},
          {0x3C, Counting(0x2BA0, 8)},
          {0x44, U"⮐⮑⮒⮓⮀⮃⭾⭿⮄⮆⮅⮇⮏⮍⮎⮌⭮⭯⎋⌤⌃⌥␣⍽⇪⮸"},
          {0x5E, Counting(0x1F8A0, 12)},
          {0x6A, U"🡐🡒🡑🡓🡔🡕🡗🡖🡘🡙▲▼△▽◀▶◁▷◣◢◤◥🞀🞂🞁🞃"},
          {0x84, Counting(0x2BA8, 8)},
          {0x8C,
           U"🡠🡢🡡🡣🡤🡥🡧🡦🡰🡲🡱🡳🡴🡵🡷🡶🡸🡺🡹🡻🡼🡽🡿🡾🢀🢂🢁🢃🢄🢅🢇🢆🢐🢒🢑🢓🢔🢖🢕🢗🢘🢚🢙🢛⮜⮞⮝⮟🠀🠂🠁🠃🠄🠆🠅🠇🠈🠊🠉🠋🠐🠒🠑🠓🠔🠖🠕🠗🠘🠚🠙🠛🠜🠞🠝🠟🠠🠢🠡🠣🠤🠦🠥🠧🠨🠪🠩🠫🠬🠮🠭🠯🠰🠲🠱🠳🠴🠶🠵🠷🠸🠺🠹🠻🠼🠾"
           U"🠽🠿🡀🡂🡁🡃🡄🡆🡅🡇"}}},
        {"Webdings",
         {{0x20,
           U" 🕷🕸🕲🕶🏆🎖🖇🗨🗩🗰🗱🌶🎗🙾🙼🗕🗖🗗◄►▲▼⏪⏩⏮⏭⏸⏹⏺🗚🗳🛠🏗🏘🏙🏚🏜🏭🏛🏠🏖🏝🛣🔍🏔👁👂🏞🏕🛤🏟🛳🕬🕫🕨🔈🎔🎕🗬🙽"
           U"🗭🗪🗫⮔✔🚲□🛡📦🛱■🚑🛈🛩🛰🟈🕴●🛥🚔🗘🗙❓🛲🚇🚍⛳🛇⊖🚭🗮|🗯🗲"},
          {0x80,
           U"🚹🚺🛉🛊🚼👽🏋⛷🏂🏌🏊🏄🏍🏎🚘🗠🛢💰🏷💳👪🗡🗢🗣✯🖄🖅🖃🖆🖹🖺🖻🕵🕰🖽🖾📋🗒🗓📖📚🗞🗟🗃🗂🖼🎭🎜🎘🎙🎧💿🎞📷🎟"
           U"🎬📽📹📾📻🎚🎛📺💻🖥🖦🖧🕹🎮🕻🕼📟🖁🖀🖨🖩🖿🖪🗜🔒🔓🗝📥📤🕳🌣🌤🌥🌦☁🌨🌧🌩🌪🌬🌫🌜🌡🛋🛏🍽🍸🛎🛍Ⓟ♿🛆🖈🎓🗤🗥"
           U"🗦🗧🛪🐿🐦🐟🐕🐈🙬🙮🙭🙯🗺🌍🌏🌎🕊"}}},

    };
    for (const Face& face : faces) {
        std::array<char32_t, 256> expected{};
        std::fill_n(expected.begin(), 0x20, U' ');
        for (const Run& run : face.Runs) {
            ASSERT_LE(run.First + run.Signs.size(), expected.size()) << face.Name;
            std::ranges::copy(run.Signs, expected.begin() + run.First);
        }
        for (unsigned byte = 0; byte < expected.size(); ++byte) {
            const QString shown =
                DecodeText(std::string(1, static_cast<char>(byte)), RepertoireOf(face.Name), kSymbolCharacters).Text;
            const QString wanted = expected[byte] ? QString::fromUcs4(&expected[byte], 1) : QString();
            EXPECT_EQ(shown.toStdString(), wanted.toStdString()) << face.Name << " 0x" << std::hex << byte;
        }
    }
}

}  // namespace
}  // namespace tavolin::metafile
