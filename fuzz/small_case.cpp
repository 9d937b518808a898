#include "small_case.h"

#include "form_use.h"
#include "fuzz_target.h"
#include "script/document/document_api.h"

namespace tavolin {

std::string SmallYearWithReport() {
    return SmallYear() + R"(
key Renter art=Rente ej=Person ejnr=1
key Loen art=Bonus blt=Periode
texts Poster { "Renter" "-Loen" }
form Rapport "Rapport" size 70 12 {
    "[THL1[XRapport for [JX;navn=Navn[X"
    if Loen > 0
    "Løn" field Loen 20 12 format "2"
    endif
    "Renter" field Renter 20 12 format "*-"
    "[JW;art=Rente"
    "[JZ;navn=Renter;tot=Sum"
    "[JRC;(navn=Renter;tot=Renter);(navn=Loen);tot=Sum"
}
)";
}

SmallCaseHost::SmallCaseHost() : TestHost(SmallYearWithReport()) {
    Installation.AddPrintout("RAPPORT", "Rapport.dotx");
    Installation.SetAttribute({"Metafiler", "RAPPORT", "1"}, "Startlinie", "0");
}

std::unique_ptr<TTavoDoc> SmallCaseHost::FilledDocument(const std::vector<std::string>& periodEnds) {
    std::unique_ptr<TTavoDoc> document = NewDocument(periodEnds);
    for (const auto& [name, value] : {std::pair{"Navn", "Bo Berg"}, std::pair{"Loen", "1234,56"},
                                      std::pair{"HP.Kommune", "Odense"}, std::pair{"Lager.Ultimo", "-70"}}) {
        Require(document->SetVarValue(name, value));
    }
    ImportTestNotes(*document,
                    "NOTE\tLoen\tCI\tMed bonus.\\nSe bilag.\tWith a bonus.\n"
                    "NOTE\tRenter\tCIT\tRenter\t\n"
                    "LINE\tBanken\t100,00\t\t\t00\n"
                    "LINE\tObligationer\t-1.200,50\t01.07.2022\t30.09.2023\tDE\n");
    return document;
}

void UseSmallCase(TTavoDoc& document) {
    Accepts([&] { Require(document.RecalcEjerSkift()); });
    Accepts([&] { ShowForm(document, document.Script().NewForm(SymbolCode("Hoved"))); });
    Accepts([&] { PrintWithNotes(document, document.Script().NewPrintForm(SymbolCode("Rapport"))); });
}

}  // namespace tavolin
