#include "core/encoding.h"
#include "core/text.h"
#include "fuzz_target.h"
#include "support/docx_builder.h"
#include "word_filling.h"

namespace tavolin {
namespace {

std::string Escaped(std::string_view text) {
    return ToUtf8(ReplaceAll(ReplaceAll(text, "&", "&amp;"), "<", "&lt;"));
}

/// A line that starts with "|" is a table row, with a cell after each "|". Any other is a paragraph.
std::string BodyXml(std::string_view text) {
    std::string body;
    std::vector<std::vector<std::string>> rows;
    const auto endTable = [&] {
        if (!rows.empty()) body += TableXml(std::exchange(rows, {}));
    };
    for (const std::string_view line : Split(text, '\n')) {
        if (line.starts_with('|')) {
            rows.emplace_back();
            for (const std::string_view cell : Split(line.substr(1), '|')) rows.back().push_back(Escaped(cell));
        } else {
            endTable();
            body += TextParagraphXml(Escaped(line));
        }
    }
    endTable();
    return body;
}

class WordCodesTarget final : public FuzzTarget {
public:
    std::vector<std::string> Seeds() override {
        return {"#VNavn#X: #V(Loen*2-1)#D2#O1#L12#X\n#JY;navn=Loen;def='[B+Ingen'#X\n#JZ;navn=Renter#X",
                "|#TSkat#KD50000#UTop|#Y2023\n|#SLoen#YLoen|#VLoen#D2#L12\n|#P3A9b#Ya [I+b|#VRenter#D1\n|#GSum|#C#D1",
                "|#BLoen#KB20#Yblok|#I#VSkat\n|#BE#Yslut|#E2.1\n|#KA60#KC22#R|#A2.1;2.2#O1\n|#SKroner|#JX;navn=Loen",
                "|#JA#Yx|#Z#VStartDato#L8\n|#Yy|#Z#VLoen#G+\n|#JR;(navn=Renter;tot=T);tot=Sum|#Z#C",
                "#V((Loen+1)/3>Sats)#X #VDOCNAME#X\n|#S(Loen>=0)#JW;art=Rente|#V(0-Skat)"};
    }

    void Read(std::string_view input) override {
        const std::string file = DocxBuilder(BodyXml(input)).Bytes();
        fPlain.Fill(file);
        fWithPeriods.Fill(file);
    }

private:
    WordFilling fPlain;
    WordFilling fWithPeriods{{"30.06.2023"}};
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeWordCodesTarget() {
    return std::make_unique<WordCodesTarget>();
}

}  // namespace tavolin
