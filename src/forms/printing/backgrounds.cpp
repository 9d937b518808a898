#include "forms/printing/backgrounds.h"

#include "config/print_options.h"
#include "config/year/tax_year.h"
#include "document/document.h"
#include "forms/printing/print_context.h"

namespace tavolin {
namespace {

TPrintFieldValues FieldValues(const TTavoDoc& document, int pageNo) {
    const TTavoXMLScriptFile& year = document.Description();
    const OfficeAddress office = document.GetPrintOptions().GetOfficeAddress().value_or(OfficeAddress());
    return {.ProgramVersion = year.GetProgramVersion(),
            .ScriptVersion = year.GetScriptVersion(),
            .VartableVersion = year.GetVartableVersion(),
            .VersionText = year.GetVersionText(),
            .Copyright = year.GetCopyright(),
            .CustomerName = year.GetCustomerName(),
            .CustomerNo = year.GetCustomerNo(),
            .OfficeName = office.Name,
            .OfficeAddress1 = office.Address1,
            .OfficeAddress2 = office.Address2,
            .OfficeAddress3 = office.Address3,
            .Brand = office.Brand,
            .FormName = document.DocumentName(),
            .ShortYear = year.ShortYearText(),
            .PageNo = pageNo};
}

}  // namespace

void DrawBackgrounds(const PrintContext& context, const TFormularData* page) {
    const TPrintFieldValues values = FieldValues(context.Document, context.PageCounter);
    for (const TFormularData* layout : {&context.Document.Description().GetLogo(), page}) {
        if (layout && !layout->Background.empty()) context.Output.PlayMetafile(layout->Background, values);
    }
}

}  // namespace tavolin
