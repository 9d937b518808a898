#include "print/print_test.h"

#include <QCheckBox>
#include <fmt/core.h>

#include "core/files/paths.h"
#include "mkyear/metafile_writer.h"
#include "platform/qt_text.h"
#include "support/modal_dialogs.h"
#include "support/pdf_reading.h"
#include "support/widgets.h"
#include "windows/document_windows.h"

namespace tavolin {
namespace {

constexpr std::string_view kPrintouts = R"(
number Loen = 412000; number Renter = 300; number Fradrag = 55; number Runs = 0; number Heraf
number FSprog = 0; number WIndkUdsk = 0; number BrevAntal = 1; number BrevNummer = 1
text LandeKode; text LandeNavn; text LandeSocKonv
key Loen art=12; key Renter art=13; key Fradrag art=14; key Runs art=15; key FSprog art=16
key BrevNummer art=17; key LandeNavn art=18; key LandeKode art=19
texts Lande { "Danmark;00;Nej" "Tyskland;DE;Ja" "Norge;NO;Ja" }

form Hoved "Indkomst" size 60 10 menus Hovedmenu {
    "Løn"    field Loen 20 12 input
    "Renter" field Renter 20 12 input
}
form Opgoer.A { "Løn" field Loen 30 16; "Renter" field Renter 30 16; "Sprog" field FSprog 30 6 }
form Bilag { "Fradrag" field Fradrag 30 16; "Renter igen" field Renter 30 16; "Kørsler" field Runs 30 6 }
form Brev size 60 1 { "[JA[XBrev nr. [JX;navn=BrevNummer[D0" }
form Udland size 60 2 { "Land [JX;navn=LandeNavn[X"; "I alt" field Renter 30 16; "Beløb" field Heraf 30 16 }
form Bred { "Venstre" field Loen 20 12; "Højre" field Fradrag 105 12 }
form Ukendt { "Ukendt" }
namelist Samlet { Opgoer.A Bilag }

item I1 "Opgørelse" print Opgoer.A
item I2 "Bilag" print Bilag { inc Runs }
item I3 "Samlet" print list Samlet
item I4 "Brev" print Brev
item I5 "Udland" print Udland { set Heraf = LANDVAL("Renter", 0) }
item I6 "Bred" print Bred
item I7 "Lang" print Lang
item I8 "Ukendt" print Ukendt
item I9 "Spærret" print Bilag disabled
menu Udskrifter "Udskrifter" { I1 I2 I3 I4 I5 I6 I7 I8 I9 }
menulist Hovedmenu { Udskrifter }
)";

std::string PrintingYear() {
    std::string year = std::string(kYearFrame) + std::string(kPrintouts) + "form Lang \"Lang\" {\n";
    for (int line = 1; line <= 100; ++line) year += fmt::format("\"Linie {}.\" field Loen 30 40\n", line);
    return year + "}\n";
}

/// In tenths of a millimetre on an A4 sheet.
std::string Background(int y, std::string_view text) {
    return MetafileWriter()
        .Window(0, 0, 2100, 2970)
        .TextFont("Arial", -35)
        .Text(200, y, text)
        .PlaceableBytes(2100, 2970, 254);
}

class ScriptedWord : public TWordPrintout {
public:
    explicit ScriptedWord(std::function<Error(const std::vector<WordRequest>&)> print) : fPrint(std::move(print)) {}

    void AddPrint(WordRequest request) override { fRequests.push_back(std::move(request)); }
    Error Print() override { return fPrint(fRequests); }

private:
    std::function<Error(const std::vector<WordRequest>&)> fPrint;
    std::vector<WordRequest> fRequests;
};

}  // namespace

PrintTest::PrintTest()
    : fHost(PrintingYear()), fCommands(fPrinter, [this](const WordJob& job) {
          return std::make_unique<ScriptedWord>(std::bind_front(fWord, job));
      }) {
    TestInstallation& installation = fHost.Installation;
    installation.Set({"Kunde", "KundeNavn"}, "Revisorerne");
    for (const char* name : {"OPGOER_A", "BILAG", "BREV", "UDLAND", "BRED", "LANG", "FOD", "NOTEHOVED"}) {
        installation.AddPrintout(name);
        SetLayout(name, "Startlinie", "0");
    }
    SetPrintoutValue("BREV", "BrevUdskrift", "1");
    SetPrintoutValue("UDLAND", "LandeUdskrift", "1");
    installation.WriteFile("Metafiler/fod.wmf", Background(2850, "@DOCNAME side @PAGENO"));
    installation.WriteFile("Metafiler/firma.wmf", Background(50, "@FIRMNAME om @DOCNAME"));
    installation.WriteFile("Metafiler/noter.wmf", Background(50, "Notehoved"));
    SetLayout("FOD", "Fil", "fod.wmf");
    SetLayout("NOTEHOVED", "Fil", "noter.wmf");
    SetLayout("OPGOER_A", "Fil", "firma.wmf");
    SetLayout("OPGOER_A", "OffsetY", "30");
    installation.Set({"Aarstal", "2023", "Logo"}, "FOD");
    installation.Set({"Aarstal", "2023", "Notelogo"}, "NOTEHOVED");

    fPrinter.File = installation.Folder() / "udskrift.pdf";
    fDocument = fHost.NewDocument();
}

void PrintTest::SetLayout(std::string_view printout, std::string_view name, std::string_view value, int page) {
    fHost.Installation.SetAttribute({"Metafiler", printout, std::to_string(page)}, name, value);
}

void PrintTest::SetPrintoutValue(std::string_view printout, std::string_view name, std::string_view value) {
    fHost.Installation.Set({"Aarstal", "2023", "Udskrifter", printout, name}, value);
}

void PrintTest::Set(std::string_view variable, std::string_view value) {
    ASSERT_EQ(fDocument->SetVarValue(variable, value), Error::None) << variable;
}

TTavoForm& PrintTest::MainForm() const {
    return *DocumentWindows::Of(*fDocument).OpenForms().front();
}

void PrintTest::PrintFromList(const std::vector<std::string>& names, const QString& boxName) {
    const NextDialog user([&](QDialog& list) {
        for (QCheckBox* box : list.findChildren<QCheckBox*>(boxName)) {
            if (std::ranges::count(names, box->accessibleName().toStdString()) > 0) box->click();
        }
        Press(list, "OKButton");
    });
    fCommands.PrintSelectedForms(*fDocument);
}

std::vector<std::string> PrintTest::Pages() const {
    if (!FileExists(fPrinter.File)) return {};
    std::vector<std::string> pages = PdfPages(fPrinter.File);
    for (std::string& page : pages) page = QString::fromStdString(page).simplified().toStdString();
    return pages;
}

}  // namespace tavolin
