#include "config/variables/var_list.h"

#include <gmock/gmock.h>

#include "config/variables/key_names.h"
#include "config/variables/var_table.h"
#include "mkyear/compile_year.h"
#include "support/errors.h"

namespace tavolin {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

TVarList ListOf(const std::string& keys) {
    return {std::make_shared<VarTable>(CompileYear("script Tavolin\n" + keys).VariableTable), nullptr};
}

/// The key of a record that names nothing but its art.
VarKey KeyOf(std::string_view art) {
    return {ArtIndex(art), KeyEj::Ingen, 0, KeyPt::Ingen, KeyBlt::Ingen, KeyVt::Ingen, KeyLmp::Ingen, KeyBt::Ingen};
}

std::string_view NameOf(const VarInfo* record) {
    return record ? record->Name : "none";
}

std::vector<std::string_view> Matches(const TVarList& list, const VarKey& key) {
    std::vector<std::string_view> names;
    for (const VarInfo* record : list.FindMatches(key)) names.push_back(record->Name);
    return names;
}

const std::string kImage =
    "\x18\xC8"
    "\x01\x0B"
    "L\xF8n\0"
    "\x03\xFE\x06\x08\x1F\x04\x1A"
    "\x54"
    "\x00\xD4"
    "B\0"
    "\0\0\0\0\0\0\0"
    "\xAB"
    "\0\0"s;

TEST(VarTable, ReadsEveryFieldAndNothingAfterTheEnd) {
    const VarTable table(kImage + "rest");
    EXPECT_THAT(table.Version(), ElementsAre(24, 200));
    ASSERT_EQ(table.Records().size(), 2u);
    const VarInfo& first = table.Records()[0];
    EXPECT_EQ(first.Name, "L\xF8n");
    EXPECT_EQ(first.Key, (VarKey{KeyArt{267}, KeyEj::Person, 254, KeyPt::Person, KeyBlt::Ultimo, KeyVt::Grundopl,
                                 KeyLmp::Exemption, KeyBt::Ordning}));

    const auto flags = [](const VarInfo& record) {
        return std::array{record.YearBalance, record.RangeBalance, record.BaseData,
                          record.OneValue,    record.Principal,    record.DateValue};
    };
    EXPECT_THAT(flags(first), ElementsAre(true, false, true, false, true, false));
    EXPECT_THAT(flags(table.Records()[1]), ElementsAre(false, true, false, true, false, true));
}

TEST(VarTable, RefusesACutImageAndAnOverlongName) {
    const auto outcome = [](std::string image) { return Raised([&] { VarTable table(image); }).Index(); };
    for (std::size_t size = 0; size < kImage.size(); ++size)
        EXPECT_EQ(outcome(kImage.substr(0, size)), Error::Read) << size;
    const auto withName = [](std::size_t length) {
        return "\1\0\0\3"s + std::string(length, 'a') + std::string(11, '\0');
    };
    EXPECT_EQ(outcome(withName(80)), Error::None);
    EXPECT_EQ(outcome(withName(81)), Error::Read);
}

TEST(VarList, AnEmptyOneFindsNothing) {
    const TVarList list = ListOf("");
    EXPECT_EQ(list.FindByKey({}), nullptr);
    EXPECT_EQ(list.FindByKey(KeyOf("Rente")), nullptr);
    EXPECT_EQ(list.FindByName(""), nullptr);
}

TEST(VarList, MatchesComeInPackedOrderWithThoseOfAnyArt) {
    const TVarList list = ListOf(R"(
        key Spouse art=Rente ejnr=2
        key Any art=Alle ejnr=2
        key Wrapped art=257 ejnr=1
        key Client art=Rente ejnr=1
        key Twin art=Rente ejnr=1
        key Late art=1 ejnr=2
        key BesideAny art=258)");
    EXPECT_THAT(Matches(list, {}), ElementsAre("Wrapped", "Late", "BesideAny", "Any", "Client", "Twin", "Spouse"));
    EXPECT_THAT(Matches(list, {.Art = ArtIndex("Rente"), .EjNr = 2}), ElementsAre("Any", "Spouse"));
    EXPECT_THAT(Matches(list, {.Art = KeyArt{257}}), ElementsAre("Wrapped", "Any"));
    EXPECT_THAT(Matches(list, {.Art = KeyArt{258}}), ElementsAre("BesideAny", "Any"));
}

TEST(VarList, AFullKeyPrefersThePrincipalAndThenTheLast) {
    const TVarList list = ListOf(
        "key A art=Rente; key B art=Rente; key C art=Gaver; key D art=Gaver principal\n"
        "key E art=Gaver principal");
    EXPECT_EQ(NameOf(list.FindByKey(KeyOf("Rente"))), "B");
    EXPECT_EQ(NameOf(list.FindByKey(KeyOf("Gaver"))), "D");
    EXPECT_EQ(NameOf(list.FindByKey({.Art = ArtIndex("Gaver")})), "C");
}

TEST(VarList, WidensLmpThenBltThenPt) {
    const std::pair<std::string, std::string> fallbacks[] = {
        {"Exact", "pt=Ejendom blt=Periode lmp=Uspecificeret"}, {"Lmp", "pt=Ejendom blt=Periode lmp=P33A"},
        {"Blt", "pt=Ejendom blt=Engangs lmp=Credit"},          {"Pt", "pt=Udlejning blt=Periode lmp=Credit"},
        {"BltLmp", "pt=Ejendom blt=Engangs lmp=P33A"},         {"PtLmp", "pt=Udlejning blt=Periode lmp=P33A"},
        {"BltPt", "pt=Udlejning blt=Engangs lmp=Credit"},      {"All", "pt=Udlejning blt=Engangs lmp=P33A"},
    };
    VarKey key = KeyOf("Rente");
    key.Pt = KeyPt::Ejendom;
    key.Blt = KeyBlt::Periode;
    key.Lmp = KeyLmp::Credit;

    std::string keys;
    for (std::size_t i = std::size(fallbacks); i-- > 0;) {
        keys += "key " + fallbacks[i].first + " art=Rente " + fallbacks[i].second + '\n';
        EXPECT_EQ(NameOf(ListOf(keys).FindByKey(key)), fallbacks[i].first);
    }
    key.Pt = KeyPt::Person;
    EXPECT_EQ(ListOf(keys).FindByKey(key), nullptr);
}

TEST(VarList, ANameGivesThePrincipalAndThenTheLast) {
    const TVarList list = ListOf(
        "key A art=3; key A art=5 principal; key A art=4 principal; key A art=6\n"
        "key B art=9; key B art=8");
    EXPECT_EQ(list.FindByName("A")->Key.Art, KeyArt{4});
    EXPECT_EQ(list.FindByName("B")->Key.Art, KeyArt{9});
    EXPECT_EQ(list.FindByName("a"), nullptr);
    EXPECT_EQ(list.FindFlaggedByName("A"), list.FindByName("A"));
    EXPECT_EQ(list.FindFlaggedByName("B"), nullptr);
}

}  // namespace
}  // namespace tavolin
