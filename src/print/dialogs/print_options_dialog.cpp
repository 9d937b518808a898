#include "print/dialogs/print_options_dialog.h"

#include <algorithm>

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>

#include "config/print_options.h"
#include "platform/guarded_slot.h"
#include "platform/modal_dialog.h"
#include "platform/radio_group.h"
#include "print/dialogs/margins_dialog.h"
#include "print/dialogs/office_chooser.h"

namespace tavolin {
namespace {

// The values of the radio buttons, from the top.
constexpr std::array kAudiences = {NoteAudience::NoNotes, NoteAudience::Internal, NoteAudience::Client,
                                   NoteAudience::TaxAuthority};
constexpr std::array kRoutes = {PrintRoute::WithoutWord, PrintRoute::WordPrintAndClose, PrintRoute::WordKeepOpen};
constexpr std::array kLanguages = {PrintLanguage::Danish, PrintLanguage::Foreign};

/// The settings may hold any number: one that is not offered chooses the first button.
template <typename Values>
int ButtonOf(const Values& values, typename Values::value_type value) {
    const auto found = std::ranges::find(values, value);
    return found == values.end() ? 0 : static_cast<int>(found - values.begin());
}

class TPrintOptionsWin : public ModalDialog {
public:
    TPrintOptionsWin(const TPrintOptions& options, const PageGeometry& page)
        : ModalDialog(nullptr, "PrintOptionsWin", "Udskriftsindstillinger"),
          fOptions(options),
          fNotes(new RadioGroup("NoteGroup", "Noter",
                                {"Ingen noter", "Til internt brug", "Til kunden", "Til skattevæsenet"},
                                ButtonOf(kAudiences, options.NoteTarget))),
          fRoute(new RadioGroup("PrintGroup", "Udskrift",
                                {"Udenom MS Word", "MS Word, udskriv og luk", "MS Word, hold dok. åbent"},
                                ButtonOf(kRoutes, options.PrintType))),
          fLanguage(new RadioGroup("LanguageGroup", "Sprog", {"Dansk udskrift", "Fremmedsproget"},
                                   ButtonOf(kLanguages, options.TextID))),
          fScale(new QCheckBox("Skalér til papirbredde")) {
        auto* const layout = new QGridLayout(this);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->setHorizontalSpacing(kDialogGap);
        int row = 0;
        for (QWidget* group : std::array<QWidget*, 4>{fNotes, fRoute, fLanguage, MakeSetupGroup(page)}) {
            layout->addWidget(group, row++, 0);
        }

        // It settles the office also when there is nothing to choose between.
        auto offices = std::make_unique<OfficeChooser>(fOptions);
        if (offices->HasChoice()) layout->addWidget(offices.release(), 0, 1, row, 1);
        layout->addLayout(SpreadRow({MakeOkButton(), MakeCancelButton()}), row, 0);
    }

    TPrintOptions Edited() const {
        TPrintOptions options = fOptions;
        options.NoteTarget = kAudiences[fNotes->Selected()];
        options.PrintType = kRoutes[fRoute->Selected()];
        options.TextID = kLanguages[fLanguage->Selected()];
        options.ScaleToFit = fScale->isChecked();
        return options;
    }

private:
    QWidget* MakeSetupGroup(const PageGeometry& page) {
        auto* const group = new QGroupBox("Sideopsætning");
        group->setObjectName("SetupGroup");
        fScale->setObjectName("ScaleBox");
        fScale->setChecked(fOptions.ScaleToFit);
        auto* const layout = new QVBoxLayout(group);
        layout->addWidget(fScale);
        layout->addWidget(
            MakeButton("MarginButton", "Margener...", [this, &page] { EditMargins(this, fOptions, page); }), 0,
            Qt::AlignLeft);

        // Word's templates have their own page set-up.
        const auto followRoute = [this, group] { group->setEnabled(Edited().PrintType == PrintRoute::WithoutWord); };
        ConnectGuarded(&fRoute->Buttons(), &QButtonGroup::idToggled, this, "TPrintOptionsWin::PrintGroupClick",
                       followRoute);
        followRoute();
        return group;
    }

    TPrintOptions fOptions;
    RadioGroup* fNotes;
    RadioGroup* fRoute;
    RadioGroup* fLanguage;
    QCheckBox* fScale;
};

}  // namespace

void EditPrintOptions(TPrintOptions& options, const PageGeometry& page) {
    TPrintOptionsWin dialog(options, page);
    if (dialog.Run()) options.CopySettings(dialog.Edited());
}

}  // namespace tavolin
