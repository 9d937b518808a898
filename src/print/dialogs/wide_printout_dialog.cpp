#include "print/dialogs/wide_printout_dialog.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "platform/modal_dialog.h"
#include "platform/radio_group.h"

namespace tavolin {

WideChoice AskAboutWidePrintout(bool tooWideForLandscape) {
    ModalDialog dialog(nullptr, "WidePrintOptionsForm", "Bred udskrift", ModalDialog::TitleBar::CloseBox);
    QLabel* const message =
        MakeLabel(tooWideForLandscape ? "Udskriften er for bred til papiret, selv i landskabsorientering!"
                                      : "Udskriften er for bred til papiret!");
    message->setObjectName("MsgLabel");
    message->setAlignment(Qt::AlignCenter);
    auto* const choices = new RadioGroup(
        "OptionsGroup", "Hvad skal der gøres:",
        {"Afbryd udskriften", "Skaler denne udskrift til papirets bredde",
         "Udskriv over flere sider i bredden (portræt)",
         tooWideForLandscape ? "Udskriv over flere sider i bredden (landskab)" : "Skift til landskabsorientering"},
        static_cast<int>(WideChoice::ScaleToFit));

    auto* const layout = new QVBoxLayout(&dialog);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(kDialogGap);
    layout->addWidget(message);
    layout->addWidget(choices);
    layout->addWidget(dialog.MakeOkButton(), 0, Qt::AlignLeft);
    dialog.Run();
    return static_cast<WideChoice>(choices->Selected());
}

}  // namespace tavolin
