#include "app/dialogs/period_dialog.h"

#include <algorithm>

#include <QAction>
#include <QBoxLayout>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QWidgetAction>

#include "core/date_input.h"
#include "core/encoding.h"
#include "core/messages.h"
#include "core/text.h"
#include "platform/guarded_slot.h"
#include "platform/modal_dialog.h"
#include "platform/qt_text.h"
#include "platform/text_validator.h"

namespace tavolin {
namespace {

QDate ToQDate(TDateValue date) {
    return {date.Year(), date.Month(), date.Day()};
}

/// A typed date is read as the entry fields read one; the calendar offers the days of the span.
class TNewPeriodForm : public ModalDialog {
public:
    TNewPeriodForm(QWidget* parent, DateRange span)
        : ModalDialog(parent, "NewPeriodForm", "Ny periode", TitleBar::CloseBox),
          fSpan(span),
          fStartDate(span.Start.DayNumber() + 1),
          fStartDateBox(new QLineEdit(this)),
          fCalendar(new QCalendarWidget(this)) {
        fStartDateBox->setObjectName("StartDateBox");
        fStartDateBox->setValidator(new Windows1252Validator(fStartDateBox));

        auto* const entry = new QHBoxLayout;
        entry->setSpacing(0);
        entry->addWidget(fStartDateBox);
        entry->addWidget(MakeCalendarButton());
        auto* const rows = new QVBoxLayout;
        rows->setSpacing(kDialogGap / 3);
        rows->addWidget(MakeLabel("Den nye periode Startdato:"));
        rows->addLayout(entry);
        Stack({rows, SpreadRow({MakeOkButton(), MakeCancelButton()})});
    }

    TDateValue StartDate() const { return fStartDate; }

    void accept() override {
        if (ReadStartDate()) ModalDialog::accept();
    }

    /// Each use starts from the date last taken, ready to be typed over.
    bool Ask() {
        fStartDateBox->setText(ToQString(fStartDate.Format()));
        fStartDateBox->selectAll();
        fStartDateBox->setFocus();
        return Run();
    }

private:
    QToolButton* MakeCalendarButton() {
        fCalendar->setObjectName("Calendar");
        fCalendar->setDateRange(ToQDate(fSpan.Start), ToQDate(fSpan.End));
        auto* const popup = new QMenu(this);
        auto* const holder = new QWidgetAction(popup);
        holder->setDefaultWidget(fCalendar);
        popup->addAction(holder);

        auto* const button = new QToolButton(this);
        button->setObjectName("CalendarButton");
        button->setArrowType(Qt::DownArrow);
        button->setFocusPolicy(Qt::NoFocus);
        button->setMenu(popup);
        button->setPopupMode(QToolButton::InstantPopup);
        // The keys with which a date box opens its calendar.
        auto* const open = new QAction(fStartDateBox);
        open->setShortcuts({QKeySequence(Qt::AltModifier | Qt::Key_Down), QKeySequence(Qt::Key_F4)});
        open->setShortcutContext(Qt::WidgetShortcut);
        fStartDateBox->addAction(open);
        ConnectGuarded(open, &QAction::triggered, this, "TNewPeriodForm::StartDateBox",
                       [button] { button->showMenu(); });
        ConnectGuarded(popup, &QMenu::aboutToShow, this, "TNewPeriodForm::StartDateBox", [this] {
            const TDateValue typed = TypedDate();
            fCalendar->setSelectedDate(ToQDate(typed.IsValid() ? typed : fStartDate));
        });
        const auto take = [this, popup](QDate picked) {
            popup->close();
            fStartDateBox->setText(picked.toString("dd.MM.yyyy"));
            fStartDateBox->selectAll();
            fStartDateBox->setFocus();
        };
        ConnectGuarded(fCalendar, &QCalendarWidget::clicked, this, "TNewPeriodForm::Calendar", take);
        ConnectGuarded(fCalendar, &QCalendarWidget::activated, this, "TNewPeriodForm::Calendar", take);
        return button;
    }

    /// Not valid when the text is no date.
    TDateValue TypedDate() const {
        std::string typed(Trim(FromQString(fStartDateBox->text())));
        return NormalizeDateText(typed) == 0 ? TDateValue::Parse(typed) : TDateValue();
    }

    bool ReadStartDate() {
        const TDateValue date = TypedDate();
        if (!date.IsValid()) return Refuse("Ugyldig dato. Skriv den som dd.mm.åååå."_dk);
        if (date < fSpan.Start || date > fSpan.End) {
            return Refuse("Startdatoen skal ligge i perioden "_dk + FormatPeriodText(fSpan) + '.');
        }
        fStartDate = date;
        fStartDateBox->setText(ToQString(date.Format()));
        return true;
    }

    bool Refuse(std::string_view message) {
        ShowWarning(message);
        fStartDateBox->selectAll();
        fStartDateBox->setFocus();
        return false;
    }

    DateRange fSpan;
    TDateValue fStartDate;
    QLineEdit* fStartDateBox;
    QCalendarWidget* fCalendar;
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
        if (!fNewPeriodForm.Ask()) return;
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
