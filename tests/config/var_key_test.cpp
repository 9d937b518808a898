#include "config/variables/var_key.h"

#include <gtest/gtest.h>

#include "config/variables/key_names.h"
#include "core/encoding.h"

namespace tavolin {
namespace {

TEST(VarKey, PartsMatchInBothDirections) {
    struct Case {
        VarKey A, B;
        bool Match;
    };
    const Case cases[] = {
        {{}, kNoVarKey, true},
        {{.Pt = KeyPt::Uspecificeret}, {.Pt = KeyPt::Udlejning}, true},
        {{.Pt = KeyPt::Uspecificeret}, {.Pt = KeyPt::Person}, false},
        {{.Pt = KeyPt::Ejendom}, {.Pt = KeyPt::Udlejning}, false},
        {{.Lmp = KeyLmp::Uspecificeret}, {.Lmp = KeyLmp::Ingen}, true},
        {{.Lmp = KeyLmp::Uspecificeret}, {.Lmp = KeyLmp::StopKlods}, false},
        {{.Blt = KeyBlt::Uspecificeret}, {.Blt = KeyBlt::Engangs}, true},
        {{.Blt = KeyBlt::Uspecificeret}, {.Blt = KeyBlt::Ultimo}, false},
        {{.Art = KeyArt::Ingen}, {.Art = KeyArt::SkPligt}, false},
        {{.Ej = KeyEj::Ejendom}, {.Ej = KeyEj::Person}, false},
        {{.EjNr = kNoEjNr}, {.EjNr = 1}, false},
        {{.Vt = KeyVt::Ingen}, {.Vt = KeyVt::Grundopl}, false},
        {{.Bt = KeyBt::Ingen}, {.Bt = KeyBt::Ordning}, false},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(KeyPartsMatch(test.A, test.B), test.Match) << "case " << &test - cases;
        EXPECT_EQ(KeyPartsMatch(test.B, test.A), test.Match) << "case " << &test - cases;
    }
}

TEST(VarKey, PacksWithWrappingArtAndBorrowingOwner) {
    VarKey key{KeyArt{257},    KeyEj::Person, 2, KeyPt::Person, KeyBlt::Ultimo, KeyVt::Grundopl,
               KeyLmp::Credit, KeyBt::Ordning};
    EXPECT_EQ(PackKey(key), 0x01'001F'38'02'06'03'1Au);
    key.EjNr = kAnyEjNr;
    EXPECT_EQ(PackKey(key), 0x01'001F'37'FF'06'03'1Au);
}

TEST(VarKey, SwapsOnlyEngangsAndPeriode) {
    EXPECT_EQ(CopyKeySwapBlt({.EjNr = 2, .Blt = KeyBlt::Engangs}), (VarKey{.EjNr = 2, .Blt = KeyBlt::Periode}));
    EXPECT_EQ(CopyKeySwapBlt({.Blt = KeyBlt::Periode}), VarKey{.Blt = KeyBlt::Engangs});
    EXPECT_EQ(CopyKeySwapBlt({.Blt = KeyBlt::Ultimo}), std::nullopt);
}

TEST(KeyNames, AgreeWithTheNamedValuesAndGiveStopKlodsForTheUnknown) {
    const VarKey named{ArtIndex("SkPligt"),
                       EjIndex("Virksomhed"),
                       1,
                       PtIndex("Værelsesudlejning"_dk),
                       BltIndex("Ultimo"),
                       VtIndex("Grundopl."),
                       LmpIndex("P33A"),
                       BtIndex("Ordning")};
    EXPECT_EQ(named, (VarKey{KeyArt::SkPligt, KeyEj::Virksomhed, 1, KeyPt::Vaerelsesudlejning, KeyBlt::Ultimo,
                             KeyVt::Grundopl, KeyLmp::P33A, KeyBt::Ordning}));
    const VarKey unknown{ArtIndex("alle"),    EjIndex(""),           kNoEjNr,     PtIndex("?"), BltIndex("ultimo"),
                         VtIndex("Grundopl"), LmpIndex("StopKlods"), BtIndex("x")};
    EXPECT_EQ(unknown, kNoVarKey);
}

}  // namespace
}  // namespace tavolin
