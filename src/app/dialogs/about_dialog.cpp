#include "app/dialogs/about_dialog.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "app/artwork.h"
#include "config/parameter_file.h"
#include "config/version_check.h"
#include "core/encoding.h"
#include "platform/modal_dialog.h"
#include "platform/qt_text.h"

namespace tavolin {
namespace {

constexpr int kIconSize = 32;
constexpr int kAboutLineGap = 5;
constexpr int kYearLineGap = 3;

std::string VersionLine(std::string_view subject, const TTavoVersionInfo::Comparison& version) {
    const std::string actual = version.Ok() ? "" : version.Actual->Format();
    return std::string(subject) + " version " + (actual.empty() ? "" : actual + '/') + version.Expected.Format();
}

std::vector<std::string> AboutLines(const TTavoParamFile& parameters, const TTavoVersionInfo& versions) {
    std::vector<std::string> lines = {VersionLine("Tavolin", versions.Program()),
                                      VersionLine("Script", versions.Script()),
                                      VersionLine("Variabeltabel", versions.Vartable())};
    if (const auto* copyright = parameters.FindNode({"Program", "Copyright"})) lines.push_back(copyright->Value());
    const auto* const name = parameters.FindNode({"Kunde", "KundeNavn"});
    const auto* const number = parameters.FindNode({"Kunde", "KundeNr"});
    if (name && number) {
        lines.push_back("tilhørende"_dk);
        lines.push_back(name->Value() + ", kundenummer " + number->Value());
    }
    return lines;
}

QLayout* CentredLines(const std::vector<std::string>& lines, int gap) {
    auto* const column = new QVBoxLayout;
    column->setSpacing(gap);
    for (const std::string& line : lines) column->addWidget(MakeLabel(ToQString(line)), 0, Qt::AlignHCenter);
    return column;
}

void ShowInstalledYears(QWidget* parent, const TTavoParamFile& parameters) {
    std::vector<std::string> years = parameters.GetInstalledTaxYears();
    if (years.empty()) years.push_back("Der er ikke installeret nogle skatteår!"_dk);

    ModalDialog form(parent, "TaxYearForm", "Installerede skatteår", ModalDialog::TitleBar::CloseBox);
    form.Stack({CentredLines(years, kYearLineGap),
                SpreadRow({form.MakeButton("CloseButton", "Luk", [&] { form.accept(); })})});
    form.Run();
}

}  // namespace

void ShowAboutBox(QWidget* parent, const TTavoParamFile& parameters, const TTavoVersionInfo& versions) {
    ModalDialog box(parent, "TavoAboutBox", "Om Tavolin");
    auto* const icon = new QLabel;
    icon->setPixmap(ProgramIcon().pixmap(kIconSize));
    auto* const text = new QHBoxLayout;
    text->addLayout(CentredLines(AboutLines(parameters, versions), kAboutLineGap), 1);
    text->addWidget(icon, 0, Qt::AlignTop);

    QPushButton* const close = box.MakeButton("CloseButton", "Luk", [&] { box.accept(); });
    close->setDefault(true);
    QPushButton* const years =
        box.MakeButton("TaxYearButton", "Installerede skatteår...", [&] { ShowInstalledYears(&box, parameters); });
    close->setMinimumWidth(years->sizeHint().width());
    box.Stack({text, SpreadRow({close, years})});
    box.Run();
}

}  // namespace tavolin
