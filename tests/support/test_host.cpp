#include "support/test_host.h"

#include "core/files/document_probe.h"
#include "core/files/paths.h"
#include "document/document_notes.h"
#include "document/file/opening.h"
#include "document/periods/main_document.h"
#include "support/example_installation.h"
#include "support/note_server.h"

namespace tavolin {
namespace {

void Require(Error result) {
    if (result != Error::None) throw ETavoExcpt(result, TErrorTable::FindMessage(result), "TestHost");
}

}  // namespace

const std::string_view kYearFrame = R"(
script Tavolin
table 24.1
number Version.Major = 24
number Version.Minor = 1
number Version.Release = 0
number AarsTal
text SagsNr
text Facil
text StartDato
text SlutDato
number Init1Runs = 0
key AarsTal onevalue

# The letter data, which every form reads.
number P23.Ugift = 1
text HP.Gade; text HP.By; text HP.SlutKomNavn; text HP.SlutKomGade; text HP.SlutKomBy
text ÆF.Gade; text ÆF.By; text ÆF.SlutKomNavn; text ÆF.SlutKomGade; text ÆF.SlutKomBy
number Ejendom.HP.Andel1; number Ejendom.HP.Andel2; number Ejendom.HP.Andel3; number Ejendom.HP.Andel4
number Ejendom.ÆF.Andel1; number Ejendom.ÆF.Andel2; number Ejendom.ÆF.Andel3; number Ejendom.ÆF.Andel4
number V1.H; number V2.H; number V3.H; number V4.H
number V1.Æ; number V2.Æ; number V3.Æ; number V4.Æ

procedure DocInit1 { inc Init1Runs }
procedure DocInit2 {
    set StartDato = DATE(1, 1, AarsTal)
    set SlutDato = DATE(31, 12, AarsTal)
}

button Start ok open Hoved
box Tavolin { buttons Start }
form BundLinie { "Skatteår" field AarsTal 10 6 }
)";

std::string SmallYear() {
    return std::string(kYearFrame) + R"(
text Navn
text Adresse
number Loen:2
number EG.Loen:2
number Renter:3
number Kroner
number Sats:2 = 0.37
number Uden.Noegle:2
number Kasse.Primo:2
number Kasse.Ultimo:2
number Lager.Primo:2
number Lager.Ultimo:2
formula Skat:2 = Loen * Sats
key Navn art=10 principal basedata
key Adresse art=11 principal basedata
key Loen art=12 blt=Periode principal
key EG.Loen art=12 blt=Engangs principal
key Renter art=13 principal
key Kroner art=14 principal
key Sats art=15 principal onevalue
key Skat art=16 principal
key Kasse.Primo art=17 blt=Primo principal yearbalance
key Kasse.Ultimo art=17 blt=Ultimo principal yearbalance
key Lager.Primo art=18 blt=Primo principal rangebalance
key Lager.Ultimo art=18 blt=Ultimo principal rangebalance

text HP.Kommune = "Kommunenavn"
text ÆF.Kommune = "Kommunenavn"
text S10Ind.HP.KomNavn
text S10Ind.ÆF.KomNavn
key HP.Kommune art=19

text LandeKode
text LandeNavn
text LandeSocKonv
key LandeKode art=20; key LandeNavn art=21; key LandeSocKonv art=22
texts Lande { "Danmark;00;Nej" "Tyskland;DE;Ja" }

number EjerSkiftRuns = 0
number GrundOpdaterResult = 0
procedure EjerSkift { inc EjerSkiftRuns }
procedure GrundOpdater { if GrundOpdaterResult <> 0; return 15; endif }

number NextYear
number NytYear.Opdater
text NytYear.MedNoter
texts NytAarsTal

item SkiftAar "Skift år" open NytYear
item VisPrimo "Primo" open PrimoOplys
item Udskriv "Udskriv" print GrundOplys
menu Beregning "Beregning" { SkiftAar VisPrimo Udskriv }
menulist Hovedmenu { Beregning }

form Hoved "Indkomst" size 60 10 menus Hovedmenu {
    "Navn"       field Navn 20 30 input
    "Kommune"    field S10Ind.HP.KomNavn 20 30 input exit { set HP.Kommune = S10Ind.HP.KomNavn }
    "Ægtefælles" field S10Ind.ÆF.KomNavn 20 30 input exit { set ÆF.Kommune = S10Ind.ÆF.KomNavn }
    "Løn"        field Loen 20 12 input format "2"
    "Skat"       field Skat 20 12 format "2"
}
form GrundOplys "Grundoplysninger" { "Navn" field Navn 20 30 input; "År" field AarsTal 20 6 }
form PrimoOplys "Primo" { "Kasse" field Kasse.Primo 20 12 input format "2" }
form NytYear "Skift år" {
    "Nyt år"    field NextYear 20 6 input choices NytAarsTal
    "Opdater"   field NytYear.Opdater 20 2 input
    "Med noter" field NytYear.MedNoter 20 4 input
}
)";
}

TestHost::TestHost(std::string_view yearText, std::initializer_list<int> years) : Installation(yearText, years) {
    Prepare();
}

TestHost::TestHost(TheExample example) : Installation(example) {
    Prepare();
}

void TestHost::Prepare() {
    MakeView = [](TTavoDoc&) { return std::make_unique<FakeView>(); };
    std::filesystem::create_symlink(NoteServerFolder() / "Note.so", Installation.Folder() / "Note.so");
    std::filesystem::create_directories(TestHost::UserFolder());
    std::filesystem::create_directories(TestHost::StartFolder());
}

std::unique_ptr<TTavoDoc> TestHost::NewDocument(const std::vector<std::string>& periodEnds, int year) {
    auto document = periodEnds.empty() ? std::make_unique<TTavoDoc>(*this) : std::make_unique<TTavoMainDoc>(*this);
    Require(document->InitDoc("", year));
    std::vector<std::string> splits = periodEnds;
    std::erase_if(splits, [](const std::string& end) { return end.starts_with("31.12"); });
    Require(document->CreatePeriods(splits));
    document->Show(true);
    return document;
}

std::unique_ptr<TTavoDoc> TestHost::OpenDocument(const std::filesystem::path& file) {
    const DocumentFileInfo info = GetDocumentFileInfo(file);
    Require(info.Result);
    std::vector<std::string> periodEnds;
    for (const std::string& period : info.Periods.value_or(std::vector<std::string>())) {
        periodEnds.push_back(ParsePeriodText(period).End.Format());
    }
    std::unique_ptr<TTavoDoc> document = NewDocument(periodEnds, info.Year);
    Require(OpenDoc(*document, file, {.DataPosition = info.DataPosition}));
    return document;
}

void TestHost::RemoveNoteServer() const {
    std::filesystem::remove(Installation.Folder() / "Note.so");
}

void TestHost::AddRecentFile(const std::filesystem::path& file) {
    if (FileExists(file)) RecentFiles.insert(RecentFiles.begin(), file);
}

void ImportTestNotes(TTavoDoc& document, std::string_view records) {
    const PrivateFolder folder;
    document.Notes().ImportNotes(WriteTestFile(folder / "notes", NotesSection(records)));
}

}  // namespace tavolin
