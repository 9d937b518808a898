#include "platform/metafile/symbol_faces.h"

#include <array>
#include <utility>

#include "core/encoding.h"
#include "core/text.h"

namespace tavolin::metafile {
namespace {

/// The signs of the bytes from 0x20 up, sixteen a row; 0 marks a code that the face leaves empty. Where Unicode has
/// a sign only in a font's private area, the nearest sign of its own stands in, such as the pieces of tall brackets.
using SignRows = std::array<std::u32string_view, 14>;
using namespace std::string_view_literals;

constexpr unsigned kFirstSign = 0x20;

constexpr SignRows kSymbol = {
    U" !∀#∃%&∋()∗+,−./"sv,                  // 20
    U"0123456789:;<=>?"sv,                  // 30
    U"≅ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟ"sv,                  // 40
    U"ΠΘΡΣΤΥςΩΞΨΖ[∴]⊥_"sv,                  // 50
    U"‾αβχδεφγηιϕκλμνο"sv,                  // 60
    U"πθρστυϖωξψζ{|}∼\0"sv,                 // 70
    U"\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"sv,  // 80
    U"\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"sv,  // 90
    U"€ϒ′≤⁄∞ƒ♣♦♥♠↔←↑→↓"sv,                  // A0
    U"°±″≥×∝∂•÷≠≡≈…⏐⎯↵"sv,                  // B0
    U"ℵℑℜ℘⊗⊕∅∩∪⊃⊇⊄⊂⊆∈∉"sv,                  // C0
    U"∠∇®©™∏√⋅¬∧∨⇔⇐⇑⇒⇓"sv,                  // D0
    U"◊〈®©™∑⎛⎜⎝⎡⎢⎣⎧⎨⎩⎪"sv,                 // E0
    U"\0〉∫⌠⎮⌡⎞⎟⎠⎤⎥⎦⎫⎬⎭\0"sv,               // F0
};

/// Wingdings, Wingdings 2, Wingdings 3 and Webdings: each byte shows the sign that Unicode's mappings of these fonts
/// give it, and a byte that they leave out is empty, as in the font; 0x20 is the fonts' blank.
constexpr SignRows kWingdings = {
    U" 🖉✂✁👓🕭🕮🕯🕿✆🖂🖃📪📫📬📭"sv,    // 20
    U"🗀🗁🗎🗏🗐🗄⏳🖮🖰🖲🖳🖴🖫🖬✇✍"sv,  // 30
    U"🖎✌🖏👍👎☜☞☝🖗🖐☺😐☹💣🕱🏳"sv,      // 40
    U"🏱✈☼🌢❄🕆✞🕈✠✡☪☯🕉☸♈♉"sv,         // 50
    U"♊♋♌♍♎♏♐♑♒♓🙰🙵⚫🔾◼🞏"sv,    // 60
    U"🞐❑❒🞟⧫◆❖🞙⌧⮹⌘🏵🏶🙶🙷\0"sv,             // 70
    U"🄋➀➁➂➃➄➅➆➇➈➉🄌➊➋➌➍"sv,                // 80
    U"➎➏➐➑➒➓🙢🙠🙡🙣🙞🙜🙝🙟∙•"sv,                // 90
    U"⬝⭘🞆🞈🞊🞋🔿▪🞎🟁🟅★🟋🟏🟓🟑"sv,               // A0
    U"⯐⌖⯎⯏⯑✪✰🕐🕑🕒🕓🕔🕕🕖🕗🕘"sv,       // B0
    U"🕙🕚🕛⮰⮱⮲⮳⮴⮵⮶⮷🙪🙫🙕🙔🙗"sv,             // C0
    U"🙖🙐🙑🙒🙓⌫⌦⮘⮚⮙⮛⮈⮊⮉⮋🡨"sv,                // D0
    U"🡪🡩🡫🡬🡭🡯🡮🡸🡺🡹🡻🡼🡽🡿🡾⇦"sv,                // E0
    U"⇨⇧⇩⬄⇳⬁⬀⬃⬂🢬🢭🗶✓🗷🗹\0"sv,            // F0
};

constexpr SignRows kWingdings2 = {
    U" 🖊🖋🖌🖍✄✀🕾🕽🗅🗆🗇🗈🗉🗊🗋"sv,     // 20
    U"🗌🗍📋🗑🗔🖵🖶🖷🖸🖭🖯🖱🖒🖓🖘🖙"sv,  // 30
    U"🖚🖛👈👉🖜🖝🖞🖟🖠🖡👆👇🖢🖣🖑🗴"sv,  // 40
    U"🗸🗵☑⮽☒⮾⮿🛇⦸🙱🙴🙲🙳‽🙹🙺"sv,                // 50
    U"🙻🙦🙤🙥🙧🙚🙘🙙🙛⓪①②③④⑤⑥"sv,                  // 60
    U"⑦⑧⑨⑩⓿❶❷❸❹❺❻❼❽❾❿\0"sv,                 // 70
    U"☉🌕☽☾⸿✝🕇🕜🕝🕞🕟🕠🕡🕢🕣🕤"sv,       // 80
    U"🕥🕦🕧🙨🙩⋅🞄⦁●○🞅🞇🞉⊙⦿🞌"sv,               // 90
    U"🞍◾■□🞑🞒🞓🞔▣🞕🞖🞗🞘⬩⬥◇"sv,                 // A0
    U"🞚◈🞛🞜🞝🞞⬪⬧◊🞠◖◗⯊⯋⯀⯁"sv,                  // B0
    U"⬟⯂⬣⬢⯃⯄🞡🞢🞣🞤🞥🞦🞧🞨🞩🞪"sv,                  // C0
    U"🞫🞬🞭🞮🞯🞰🞱🞲🞳🞴🞵🞶🞷🞸🞹🞺"sv,                  // D0
    U"🞻🞼🞽🞾🞿🟀🟂🟄🟆🟉🟊✶🟌🟎🟐🟒"sv,                  // E0
    U"✹🟃🟇✯🟍🟔⯌⯍※⁂\0\0\0\0\0\0"sv,            // F0
};

constexpr SignRows kWingdings3 = {
    U" ⭠⭢⭡⭣⭦⭧⭩⭨⭰⭲⭱⭳⭶⭸⭻"sv,                 // 20
    U"⭽⭤⭥⭪⭬⭫⭭⭍⮠⮡⮢⮣⮤⮥⮦⮧"sv,                 // 30
    U"⮐⮑⮒⮓⮀⮃⭾⭿⮄⮆⮅⮇⮏⮍⮎⮌"sv,                 // 40
    U"⭮⭯⎋⌤⌃⌥␣⍽⇪⮸🢠🢡🢢🢣🢤🢥"sv,                 // 50
    U"🢦🢧🢨🢩🢪🢫🡐🡒🡑🡓🡔🡕🡗🡖🡘🡙"sv,                 // 60
    U"▲▼△▽◀▶◁▷◣◢◤◥🞀🞂🞁\0"sv,                // 70
    U"🞃⯅⯆⯇⯈⮜⮞⮝⮟🠐🠒🠑🠓🠔🠖🠕"sv,                 // 80
    U"🠗🠘🠚🠙🠛🠜🠞🠝🠟🠀🠂🠁🠃🠄🠆🠅"sv,                 // 90
    U"🠇🠈🠊🠉🠋🠠🠢🠤🠦🠨🠪🠬🢜🢝🢞🢟"sv,                 // A0
    U"🠮🠰🠲🠴🠶🠸🠺🠹🠻🢘🢚🢙🢛🠼🠾🠽"sv,                 // B0
    U"🠿🡀🡂🡁🡃🡄🡆🡅🡇⮨⮩⮪⮫⮬⮭⮮"sv,                 // C0
    U"⮯🡠🡢🡡🡣🡤🡥🡧🡦🡰🡲🡱🡳🡴🡵🡷"sv,                 // D0
    U"🡶🢀🢂🢁🢃🢄🢅🢇🢆🢐🢒🢑🢓🢔🢖🢕"sv,                 // E0
    U"🢗\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"sv,  // F0
};

constexpr SignRows kWebdings = {
    U" 🕷🕸🕲🕶🏆🎖🖇🗨🗩🗰🗱🌶🎗🙾🙼"sv,     // 20
    U"🗕🗖🗗⏴⏵⏶⏷⏪⏩⏮⏭⏸⏹⏺🗚🗳"sv,           // 30
    U"🛠🏗🏘🏙🏚🏜🏭🏛🏠🏖🏝🛣🔍🏔👁👂"sv,    // 40
    U"🏞🏕🛤🏟🛳🕬🕫🕨🔈🎔🎕🗬🙽🗭🗪🗫"sv,     // 50
    U"⮔✔🚲⬜🛡📦🛱⬛🚑🛈🛩🛰🟈🕴⬤🛥"sv,            // 60
    U"🚔🗘🗙❓🛲🚇🚍⛳⦸⊖🚭🗮⏐🗯🗲\0"sv,      // 70
    U"🚹🚺🛉🛊🚼👽🏋⛷🏂🏌🏊🏄🏍🏎🚘🗠"sv,     // 80
    U"🛢💰🏷💳👪🗡🗢🗣✯🖄🖅🖃🖆🖹🖺🖻"sv,    // 90
    U"🕵🕰🖽🖾📋🗒🗓🕮📚🗞🗟🗃🗂🖼🎭🎜"sv,  // A0
    U"🎘🎙🎧💿🎞📷🎟🎬📽📹📾📻🎚🎛📺💻"sv,  // B0
    U"🖥🖦🖧🕹🎮🕻🕼📟🖁🖀🖨🖩🖿🖪🗜🔒"sv,  // C0
    U"🔓🗝📥📤🕳🌣🌤🌥🌦☁🌨🌧🌩🌪🌬🌫"sv,   // D0
    U"🌜🌡🛋🛏🍽🍸🛎🛍Ⓟ♿🛆🖈🎓🗤🗥🗦"sv,        // E0
    U"🗧🛪🐿🐦🐟🐕🐈🙬🙮🙭🙯🗺🌍🌏🌎🕊"sv,       // F0
};

constexpr bool HasWholeRows(const SignRows& rows) {
    for (const std::u32string_view row : rows) {
        if (row.size() != 16) return false;
    }
    return true;
}
static_assert(HasWholeRows(kSymbol) && HasWholeRows(kWingdings) && HasWholeRows(kWingdings2) &&
              HasWholeRows(kWingdings3) && HasWholeRows(kWebdings));

const SignRows& RowsOf(Repertoire repertoire) {
    switch (repertoire) {
        case Repertoire::Symbol: return kSymbol;
        case Repertoire::Wingdings: return kWingdings;
        case Repertoire::Wingdings2: return kWingdings2;
        case Repertoire::Wingdings3: return kWingdings3;
        default: return kWebdings;
    }
}

}  // namespace

Repertoire RepertoireOf(std::string_view faceName) {
    constexpr std::pair<std::string_view, Repertoire> kFaces[] = {{"Symbol", Repertoire::Symbol},
                                                                  {"Wingdings", Repertoire::Wingdings},
                                                                  {"Wingdings 2", Repertoire::Wingdings2},
                                                                  {"Wingdings 3", Repertoire::Wingdings3},
                                                                  {"Webdings", Repertoire::Webdings}};
    for (const auto& [face, repertoire] : kFaces) {
        if (EqualsIgnoreCase(faceName, face)) return repertoire;
    }
    return Repertoire::Letters;
}

char32_t SignOf(char byte, Repertoire repertoire) {
    const auto code = static_cast<unsigned char>(byte);
    if (repertoire == Repertoire::Letters) return ToUnicode(byte);
    if (code < kFirstSign) return code;
    const unsigned place = code - kFirstSign;
    return RowsOf(repertoire)[place / 16][place % 16];
}

}  // namespace tavolin::metafile
