#include "app/dialogs/period_dialog.h"

#include <algorithm>

#include <QBoxLayout>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/messages.h"
#include "platform/modal_dialog.h"
#include "platform/qt_text.h"

namespace tavolin {
namespace {

QDate ToQDate(TDateValue date) {
    return {date.Year(), date.Month(), date.Day()};
}

/// Qt moves on after the second digit of a day or a month, and again at a point typed after it.
class DatePicker : public QDateEdit {
public:
    using QDateEdit::QDateEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->text() != "." || !lineEdit()->hasSelectedText()) QDateEdit::keyPressEvent(event);
    }
};

class TNewPeriodForm : public ModalDialog {
public:
    TNewPeriodForm(QWidget* parent, DateRange span)
        : ModalDialog(parent, "NewPeriodForm", "Ny periode", TitleBar::CloseBox), fStartDate(new DatePicker(this)) {
        fStartDate->setObjectName("StartDateBox");
        fStartDate->setDisplayFormat("dd.MM.yyyy");
        fStartDate->setCalendarPopup(true);
        fStartDate->setDateRange(ToQDate(span.Start), ToQDate(span.End));
        fStartDate->setDate(ToQDate(span.Start).addDays(1));
        fStartDate->setFocus();

        auto* const layout = new QVBoxLayout(this);
        layout->addWidget(MakeLabel("Den nye periode Startdato:"));
        layout->addWidget(fStartDate);
        layout->addLayout(SpreadRow({MakeButton("OKButton", "OK", [this] { accept(); }),
                                     MakeButton("CancelButton", "Annuller", [this] { reject(); })}));
    }

    TDateValue StartDate() const {
        const QDate date = fStartDate->date();
        return TDateValue::FromParts(date.year(), date.month(), date.day());
    }

private:
    QDateEdit* fStartDate;
};

class TPeriodForm : public ModalDialog {
public:
    TPeriodForm(QWidget* parent, DateRange span)
        : ModalDialog(parent, "PeriodForm", "Definer dokumentets perioder", TitleBar::CloseBox),
          fPeriods{span},
          fPeriodBox(new QListWidget(this)),
          fNewPeriodForm(this, span) {
        fPeriodBox->setObjectName("PeriodBox");
        auto* const buttons = new QVBoxLayout;
        buttons->addWidget(MakeButton("OKButton", "Opret dokument", [this] { accept(); }));
        buttons->addWidget(MakeButton("InsertButton", "Indsæt periode", [this] { InsertButtonClick(); }));
        buttons->addWidget(MakeButton("DeleteButton", "Slet periode", [this] { DeleteButtonClick(); }));
        buttons->addWidget(MakeButton("CancelButton", "Annuller", [this] { reject(); }));

        auto* const layout = new QHBoxLayout(this);
        layout->addWidget(fPeriodBox);
        layout->addLayout(buttons);
        FillPeriodBox(-1);
    }

    const std::vector<DateRange>& Periods() const { return fPeriods; }

private:
    void FillPeriodBox(int selected) {
        fPeriodBox->clear();
        for (const DateRange period : fPeriods) fPeriodBox->addItem(ToQString(FormatPeriodText(period)));
        fPeriodBox->setCurrentRow(selected);
    }

    void InsertButtonClick() {
        if (!fNewPeriodForm.Run()) return;
        const TDateValue start = fNewPeriodForm.StartDate();
        const auto holder = std::ranges::lower_bound(fPeriods, start, {}, &DateRange::End);
        if (holder->Start == start) return ShowWarning("Der findes allerede en periode med denne startdato!");

        const DateRange added{start, holder->End};
        holder->End = TDateValue(start.DayNumber() - 1);
        const int row = static_cast<int>(holder - fPeriods.begin()) + 1;
        fPeriods.insert(fPeriods.begin() + row, added);
        FillPeriodBox(row);
    }

    void DeleteButtonClick() {
        if (fPeriodBox->selectedItems().isEmpty() || fPeriods.size() == 1) return;
        // A period is merged with the one below it, and the last with the one above.
        const int upper = std::min(fPeriodBox->currentRow(), fPeriodBox->count() - 2);
        fPeriods[upper].End = fPeriods[upper + 1].End;
        fPeriods.erase(fPeriods.begin() + upper + 1);
        FillPeriodBox(upper);
    }

    std::vector<DateRange> fPeriods;
    QListWidget* fPeriodBox;
    /// Keeps its date from one use to the next.
    TNewPeriodForm fNewPeriodForm;
};

}  // namespace

std::optional<std::vector<DateRange>> AskPeriods(QWidget* parent, DateRange span) {
    TPeriodForm form(parent, span);
    return form.Run() ? std::optional(form.Periods()) : std::nullopt;
}

}  // namespace tavolin
