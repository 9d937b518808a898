#include "app/dialogs/tax_year_dialog.h"

#include <algorithm>

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "app/dialogs/period_dialog.h"
#include "core/number_text.h"
#include "platform/guarded_slot.h"
#include "platform/modal_dialog.h"
#include "platform/qt_text.h"
#include "platform/radio_group.h"

namespace tavolin {
namespace {

constexpr QSize kYearBoxSize(73, 121);
constexpr int kMinimumWidth = 267;

constexpr const char* kNoBase = "Ingen grundberegning";
constexpr const char* kStandardBase = "Tavolin standard";
constexpr const char* kUserBase = "Brugerens grundberegning";

class TTaxyearSelect : public ModalDialog {
public:
    TTaxyearSelect(QWidget* parent, const TaxYearQuestion& question)
        : ModalDialog(parent, "TaxyearSelect", "Vælg et skatteår", TitleBar::CloseBox),
          fQuestion(question),
          fYearBox(new QListWidget(this)) {
        fYearBox->setObjectName("YearBox");
        fYearBox->setMinimumSize(kYearBoxSize);
        fYearBox->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        auto* const buttons = new QVBoxLayout;
        buttons->addWidget(MakeOkButton());
        buttons->addWidget(MakeCancelButton("Cancel"));
        fDefaultGroup = new RadioGroup("DefaultGroup", "Grundberegning", {kNoBase, kStandardBase, kUserBase}, 0, this);
        fPeriodButton = MakeButton("PeriodButton", "Perioder...", [this] { PeriodButtonClick(); });
        buttons->addWidget(fPeriodButton);
        LayOut(buttons);

        FillYearBox();
        fYearBox->setFocus();
        ConnectGuarded(fYearBox, &QListWidget::currentRowChanged, this, "TTaxyearSelect::YearBoxClick",
                       [this] { FillBaseChoices(); });
        ConnectGuarded(fYearBox, &QListWidget::itemDoubleClicked, this, "TTaxyearSelect::YearBoxDblClick",
                       [this] { accept(); });
        ConnectGuarded(&fDefaultGroup->Buttons(), &QButtonGroup::idToggled, this, "TTaxyearSelect::DefaultGroupClick",
                       [this] { EnablePeriodButton(); });
    }

    NewDocument Choice() const { return {GetYear(), fBaseFiles.at(fDefaultGroup->Selected()), fPeriods}; }

private:
    void LayOut(QLayout* buttons) {
        auto* const grid = new QGridLayout(this);
        grid->setHorizontalSpacing(kDialogGap);
        grid->addWidget(MakeLabel("Skatteår:"), 0, 0);
        grid->addWidget(fYearBox, 1, 0);
        grid->addLayout(buttons, 1, 1);
        grid->addWidget(fDefaultGroup, 2, 0, 1, -1);
        grid->setColumnStretch(0, 1);
        grid->setRowStretch(1, 1);

        // Room for all three choices, so that nothing moves between the two clicks of a double click.
        fDefaultGroup->setMinimumHeight(fDefaultGroup->sizeHint().height());
        setMinimumWidth(kMinimumWidth);
    }

    void FillYearBox() {
        std::vector<std::string> years = fQuestion.Years;
        std::ranges::stable_sort(years, std::greater(), [](const auto& year) { return ParseInteger(year); });
        for (const std::string& year : years) fYearBox->addItem(ToQString(year));
        const auto last = std::ranges::find(years, std::to_string(fQuestion.LastYear));
        fYearBox->setCurrentRow(last == years.end() ? 0 : static_cast<int>(last - years.begin()));
        FillBaseChoices();
    }

    int GetYear() const { return ParseInteger(FromQString(fYearBox->currentItem()->text())).value_or(0); }

    void FillBaseChoices() {
        const BaseCalculations found = fQuestion.FindBaseCalculations(GetYear());
        QStringList captions = {kNoBase};
        fBaseFiles.assign(1, {});
        for (const auto& [caption, file] :
             {std::pair(kStandardBase, found.Standard), std::pair(kUserBase, found.User)}) {
            if (file.empty()) continue;
            captions << caption;
            fBaseFiles.push_back(file);
        }
        fDefaultGroup->SetItems(captions, static_cast<int>(captions.size()) - 1);
        EnablePeriodButton();
    }

    DateRange WholeYear() const {
        return {TDateValue::FromParts(GetYear(), 1, 1), TDateValue::FromParts(GetYear(), 12, 31)};
    }

    /// A base calculation holds the values of an undivided year.
    void EnablePeriodButton() {
        fPeriodButton->setEnabled(fDefaultGroup->Selected() == 0 && WholeYear().End.IsValid());
    }

    void PeriodButtonClick() {
        const auto periods = AskPeriods(this, WholeYear());
        if (!periods) return;
        fPeriods = *periods;
        accept();
    }

    const TaxYearQuestion& fQuestion;
    QListWidget* fYearBox;
    RadioGroup* fDefaultGroup;
    QPushButton* fPeriodButton;
    /// The file of each button in `fDefaultGroup`.
    std::vector<std::filesystem::path> fBaseFiles;
    std::vector<DateRange> fPeriods;
};

}  // namespace

std::optional<NewDocument> AskTaxYear(QWidget* parent, const TaxYearQuestion& question) {
    TTaxyearSelect dialog(parent, question);
    return dialog.Run() ? std::optional(dialog.Choice()) : std::nullopt;
}

}  // namespace tavolin
