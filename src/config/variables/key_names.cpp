#include "config/variables/key_names.h"

#include <algorithm>
#include <array>

#include "core/text.h"

namespace tavolin {
namespace {

template <typename Part>
using NameTable = std::array<std::string_view, static_cast<std::size_t>(Part::StopKlods) + 1>;

// Variable tables store the positions in these tables and templates use the names, so neither the order
// nor the spelling may change.
// clang-format off
constexpr NameTable<KeyArt> kArtNames{
    "Slut", "Ingen", "Alle", "PeriodeData", "AdmUdg", "Afgang", "AfskBil", "Afskriv", "AIndk", "AIndkTilDato",
    "AKasse", "AktieBrutto1", "AktieBrutto2", "AktieBruttoPct", "AktieUBrutto1", "AktieUBrutto2", "AktIndkSkat",
    "AlderPens", "AltEjerAndel", "AM", "AM94", "AM95", "AMJN", "Amt", "AndenPerIndk", "Anskaf", "AntalBørn"_dk,
    "ArbgKapPens", "ArbgRatePens", "ASkat", "ASlutDato", "AStartDato", "ATPBidrag", "ATPPension", "AU00", "Avance",
    "BefordHjem", "Bestyr", "BiblioAfg", "Bildrift", "BIndk", "BlaInvestFor", "Bolig", "Bonus", "BruttoTrk", "BSkat",
    "BSlutDato", "BStartDato", "By", "Børn"_dk, "Dage", "DagPenge", "DagPleje", "DIS", "DivIndt", "DivUdg",
    "Efterløn"_dk, "EfterlønBidrg"_dk, "EgenBet", "EjdVærdiSkat"_dk, "Ejendom", "EjendomOpl", "EjendomSkat", "Ejer",
    "EjerAndel", "EnligFors", "EnsidigYdelse", "ErhvBefordring", "ErhvUdlJN", "FagKont", "FerieFÅ"_dk, "FerieIÅ"_dk,
    "FlereBrancher", "FolkePens", "ForAfSkr", "ForbEjend", "ForEtab", "ForInvest", "Forsikring", "Forskudt",
    "ForældreJN"_dk, "FraDato", "FremArb", "FriBil", "Fribolig", "FriboligDir", "FriIndEftÅr"_dk, "FriIndF17",
    "FriIndFørÅr"_dk, "FriTlfA", "FriTlfB", "FællesUdg"_dk, "Færge"_dk, "Gade", "Gaver", "GaverEjFrdg", "GenAfSkr",
    "GenAftale", "GodtGør"_dk, "Gruppeliv", "Grænsegænger"_dk, "Havdage", "HenKonjunk", "HensatHæv"_dk, "Husleje",
    "Hædersgave"_dk, "HævKonjunk"_dk, "HævKont"_dk, "IndskEtab", "IndSkHensatHæv"_dk, "Indskud", "IndskudØvr"_dk,
    "Invest", "InvestU", "JubilGrat", "JubiPens", "K48E", "KapIndkSkat", "KapOrd", "KapPens", "KapUdg", "Kirke",
    "KlientNavn", "KlientNr", "KM100", "Kode", "Kommune", "KonjSkat", "Konjunk66", "Konjunk68", "Konjunk70",
    "Konjunk72", "Konjunk75", "Konjunk755", "Konjunk765", "Konjunk78", "Konsulent", "KontHjlp", "Korrektion",
    "KursGvnst", "KursReg", "Land", "Legat", "LejeIndt", "LempRegel", "LignFrdg9F", "Løn"_dk, "Løn95"_dk,
    "MedArbÆgfFrdg"_dk, "MedArbÆgfFrdgMR"_dk, "MedNoter", "MedOpl", "MerUdg", "ModregnNegSkPl", "ModregnVirkAkt",
    "ModregnVirkSær"_dk, "ModregnÆgfAkt"_dk, "ModregnÆgfSær"_dk, "Navn", "NedSl2002", "Nr", "OblInvestFor", "Omregn",
    "Omsæt"_dk, "Ophold", "OpSpOvSk22", "OpSpOvSk235", "OpSpOvSk245", "OpSpOvSk25", "OpSpOvSk28", "OpSpOvSk30",
    "OpSpOvSk32", "OpSpOvSk34", "OpSpOvSk38", "OpSpOvSk50", "OpsVedl", "Orlov", "OverførSÅ"_dk, "OvfKapAfkInd",
    "OvPrivAnv", "Pct", "PensAfgift", "Pension", "PensTidlAar", "Periode", "PersGode", "Preparer", "PrivatFrbgØvr"_dk,
    "ProdLøn"_dk, "RatePens", "Refusion", "RefusionMR", "RegEjendom", "Regnskab", "RejseUdg", "Renhold", "Renovation",
    "Rente", "RenteBrutto1", "RenteBrutto2", "RenteBruttoPct", "RenteIndt", "RenteNedSlag", "RenteUdg", "Restance",
    "ResUdlod", "Reveiwer", "Sagsnr", "SalgOmk", "SkatUdbet", "SkFriRejse", "Skib", "SkPligt", "SlutKommune",
    "SocBidrag", "SocPension", "SomHus", "SP", "SP97", "SP98", "SPDagPenge", "SPensionist", "Stand", "StatPension",
    "StdFrdgBørnFisk"_dk, "StrksAfskr", "StykOmk", "SU", "Tekst1", "Tekst10", "Tekst2", "Tekst3", "Tekst4", "Tekst5",
    "Tekst6", "Tekst7", "Tekst8", "Telecom", "Telefon", "TidlRestSkat", "TilbKontHjlp", "TilDato", "Tilgang",
    "Tinggave", "Type", "UbeBo", "Udbytte", "UdlPensDKB", "UdvBruttoTrk", "Underhold", "UndSk1", "UndSk2", "UndSk3",
    "UndSk4", "UndSk5", "VareFbrgFisk", "VareFrbg", "Varme", "VarmeMester", "Vedligehold", "VedPens", "VirkKont",
    "VirkOrd", "VirkSkat", "Værdi"_dk, "Værdi2001"_dk, "Værdi2002"_dk, "ØvrFrdg"_dk, "ØvrIndk"_dk, "ØvrLøn"_dk,
    "ØvrLønModUdg"_dk, "ØvrOmkost"_dk, "StopKlods"};

constexpr NameTable<KeyEj> kEjNames{
    "Ingen", "Alle", "Ejendom", "Person", "Sag", "Virksomhed", "StopKlods"};

constexpr NameTable<KeyPt> kPtNames{
    "Ingen", "Alle", "Uspecificeret", "EgetErhverv", "Ejendom", "Erhvervsudlejning", "Person", "Sag", "Udlejning",
    "Virksomhed", "Værelsesudlejning"_dk, "StopKlods"};

constexpr NameTable<KeyBlt> kBltNames{
    "Ingen", "Alle", "Uspecificeret", "Domicil", "Engangs", "Faktisk", "Periode", "Primo", "Ultimo", "StopKlods"};

constexpr NameTable<KeyVt> kVtNames{
    "Ingen", "Alle", "Startdato", "SlutDato", "AImmAnlAkt", "Aktie", "AktieDk", "AktieEI", "AktieEU", "AktieM3",
    "AktieU", "AktieUEI", "AktieUEU", "AktieUM3", "AktIndk", "AM", "AndenGæld"_dk, "AndreAktiv", "Balance", "Bank",
    "BankLån"_dk, "BlDriftMidl", "Drift", "DriftMidl", "Ejendom", "EjFormue", "FinAktiv", "Fordring", "ForNedSlag",
    "FriBil", "FrPerIndk", "Grundopl.", "Hensæt"_dk, "IgvArbejde", "Jubi", "JubiU", "K48E", "KapAfkGr", "KapBev",
    "KapFor", "KapIndk", "KapPens", "LangGæld"_dk, "LevGæld"_dk, "LignFrdg", "MelRegn", "Obligation", "OblLån"_dk,
    "PerIndk", "PerIndkDkM6", "PerIndkDkS6", "PerIndkUdlM6", "PerIndkUdlS6", "PerVirk", "RatePens", "Refusion",
    "Skat", "SP", "SULån"_dk, "TilGode", "Underskud", "VareBehold", "ØvrOmsAkt"_dk, "StopKlods"};

constexpr NameTable<KeyLmp> kLmpNames{
    "Ingen", "Alle", "Uspecificeret", "Credit", "Exemption", "Gl.Exemp", "HalvLemp", "P33A", "StopKlods"};

constexpr NameTable<KeyBt> kBtNames{
    "Ingen", "Alle", "Adresse", "AktIndk", "AMGr", "Anskaf", "Branche", "Dage", "Dato", "EjerID", "Forskudt",
    "FrKapIndk", "HovedAktie", "Ident", "Indbetalt", "Indeholdt", "Indtægt"_dk, "KapIndk", "KapOrd", "Kommune",
    "Korrektion", "Land", "LignFrdg", "Mdn", "Navn", "Normal", "Ordning", "PerIndk", "Privat", "PrivatSkatMæssig"_dk,
    "Procent", "Revisor", "SkatFri", "SkatMæssig"_dk, "SkPlIndk", "Slutkommune", "ToFamilie", "Type", "Udbetalt",
    "Udgift", "VirkIndk", "VirkOrd", "StopKlods"};
// clang-format on

template <typename Part>
Part IndexIn(const NameTable<Part>& names, std::string_view name) {
    // The last entry is StopKlods, which is also the answer when the search runs out.
    return static_cast<Part>(std::find(names.begin(), names.end() - 1, name) - names.begin());
}

}  // namespace

KeyArt ArtIndex(std::string_view name) {
    return IndexIn<KeyArt>(kArtNames, name);
}

KeyEj EjIndex(std::string_view name) {
    return IndexIn<KeyEj>(kEjNames, name);
}

KeyPt PtIndex(std::string_view name) {
    return IndexIn<KeyPt>(kPtNames, name);
}

KeyBlt BltIndex(std::string_view name) {
    return IndexIn<KeyBlt>(kBltNames, name);
}

KeyVt VtIndex(std::string_view name) {
    return IndexIn<KeyVt>(kVtNames, name);
}

KeyLmp LmpIndex(std::string_view name) {
    return IndexIn<KeyLmp>(kLmpNames, name);
}

KeyBt BtIndex(std::string_view name) {
    return IndexIn<KeyBt>(kBtNames, name);
}

}  // namespace tavolin
