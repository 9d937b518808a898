#include <algorithm>

#include "core/text.h"
#include "form_use.h"
#include "fuzz_target.h"
#include "mkyear/metafile_writer.h"
#include "script/document/document_api.h"
#include "small_case.h"

namespace tavolin {
namespace {

/// Gives a form other lines, which is far quicker than compiling and starting a year for each input.
std::unique_ptr<EForm> WithLines(std::unique_ptr<EForm> form, std::string_view text) {
    constexpr std::size_t kLongestLine = 255;
    auto& lines = const_cast<std::vector<std::string>&>(form->Lines());
    const std::vector<std::string_view> given = Split(text, '\n');
    for (std::size_t i = 0; i < lines.size(); ++i) lines[i] = i < given.size() ? given[i].substr(0, kLongestLine) : "";
    return form;
}

/// A form that is printed over a background stands on a fixed grid.
struct HostWithBackground : SmallCaseHost {
    HostWithBackground() {
        Installation.WriteFile("Metafiler/Rapport.wmf", MetafileWriter().Line(0, 0, 10, 10).Bytes());
        Installation.SetAttribute({"Metafiler", "RAPPORT", "1"}, "Fil", "Rapport.wmf");
    }
};

/// The input is the lines of a form.
class FormCodesTarget final : public FuzzTarget {
public:
    std::vector<std::string> Seeds() override {
        return {
            "[THL1[XTitel  [B+1.234[B-\n[U+[I+a[I-b  c[W+d\n[C[TTOT[P(10,20)Sum[S12U3Xc\n   -----   =====",
            "[JA[X \n[JX;navn=-Loen[D2[O1[L12[X kr.\n[JW;art=Rente;ejnr=0;blt=Ingen;head=H[F-1\n[JV;art=Rente",
            "[JYP(5,60);navn=Loen;def=ingen\n[JZHP(2,8)(10,6);navn=Renter;navn=-Loen;tot='I alt'\n[JZLT;art=Rente",
            "[JRCT;(navn=Renter;tot=T1);(art=Bonus;blt=Periode;list=Poster);head='#1 a';tot=T\n[JX;navn=StartDato[L8"};
    }

    void Read(std::string_view input) override {
        for (TTavoDoc* document : {fPlain.get(), fWithPeriods.get()}) {
            ShowForm(*document, WithLines(document->Script().NewForm(SymbolCode("Hoved")), input));
            PrintWithNotes(*document, WithLines(document->Script().NewPrintForm(SymbolCode("Rapport")), input));
        }
    }

private:
    SmallCaseHost fHost;
    HostWithBackground fOtherHost;
    const std::unique_ptr<TTavoDoc> fPlain = fHost.FilledDocument();
    const std::unique_ptr<TTavoDoc> fWithPeriods = fOtherHost.FilledDocument({"30.06.2023"});
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeFormCodesTarget() {
    return std::make_unique<FormCodesTarget>();
}

}  // namespace tavolin
