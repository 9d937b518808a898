#include "print/dialogs/margins_dialog.h"

#include <algorithm>
#include <array>

#include <QAbstractSpinBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>
#include <fmt/core.h>

#include "config/print_options.h"
#include "core/drawing/printer.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/text.h"
#include "core/typed_amount.h"
#include "forms/printing/margin_limits.h"
#include "platform/modal_dialog.h"
#include "platform/qt_text.h"

namespace tavolin {
namespace {

// Margins are shown in millimetres and checked in tenths of one.

struct Side {
    const char* FieldName;
    const char* Label;
    std::string_view Name;
    double TPrintOptions::* Margin;
    std::size_t Opposite;
    bool Horizontal;
};

constexpr std::array<Side, 4> kSides = {{
    {"RightField", "Højre (mm):", "højre"_dk, &TPrintOptions::RightMargin, 1, true},
    {"LeftField", "Venstre (mm):", "venstre", &TPrintOptions::LeftMargin, 0, true},
    {"TopField", "Top (mm):", "øverste"_dk, &TPrintOptions::TopMargin, 3, false},
    {"BottomField", "Bund (mm):", "nederste", &TPrintOptions::BottomMargin, 2, false},
}};

constexpr int kShownDecimals = 1;
/// What an entry field's box says of a text that is no number.
constexpr std::string_view kNoNumber = "Ugyldigt tal";

/// With a decimal comma, as the print's own message about margins writes them.
std::string Shown(double millimetres) {
    return FormatDecimal(millimetres, kShownDecimals);
}

/// Takes any text, so that a wrong one can be answered with a message.
class MarginField : public QAbstractSpinBox {
public:
    struct Reading {
        /// An empty text is below any limit.
        double Millimetres = -1;
        /// Why the text is refused, as an entry field would refuse it. Empty when it is taken.
        std::string Refusal;
    };

    /// `check` is called when the user has left the field or pressed an arrow.
    MarginField(const char* name, std::function<void()> check) : fCheck(std::move(check)) {
        setObjectName(name);
        setMinimumWidth(fontMetrics().horizontalAdvance("00000000000"));
    }

    /// Read as an entry field and its variable read a number.
    Reading Read() const {
        using enum TypedAmount::Reading;
        const TypedAmount typed = ReadTypedAmount(FromQString(text()), kShownDecimals);
        if (typed.Kind == Unclear) return {-1, typed.Refusal};
        if (typed.Text.empty()) return {};
        const std::optional<long double> number = typed.Kind == Exponent ? std::nullopt : ReadTypedNumber(typed.Text);
        if (!number) return {-1, std::string(kNoNumber)};
        return {static_cast<double>(*number), {}};
    }
    double Value() const { return Read().Millimetres; }
    void SetValue(double millimetres) { lineEdit()->setText(ToQString(Shown(millimetres))); }

    void stepBy(int steps) override {
        // A refused text is the user's to mend; an arrow must not replace it.
        if (const Reading typed = Read(); typed.Refusal.empty()) {
            SetValue(MarginMillimetres(MarginTenths(typed.Millimetres) + steps));
        }
        CheckSoon();
    }

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

    void focusOutEvent(QFocusEvent* event) override {
        QAbstractSpinBox::focusOutEvent(event);
        if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) CheckSoon();
    }

private:
    /// A message box must not open in the middle of a change of focus.
    void CheckSoon() {
        QTimer::singleShot(0, this, [this] { Guarded("TFTavoMargin::CheckMargins", fCheck); });
    }

    std::function<void()> fCheck;
};

class TFTavoMargin : public ModalDialog {
public:
    TFTavoMargin(QWidget* parent, TPrintOptions& options, const PageGeometry& page)
        : ModalDialog(parent, "FTavoMargin", "Marginer ved udskrift uden om MS Word"),
          fOptions(options),
          fHorizontal(MarginLimits::Across(page)),
          fVertical(MarginLimits::Down(page)) {
        auto* const fields = new QFormLayout;
        for (std::size_t side = 0; side < kSides.size(); ++side) {
            fFields[side] = new MarginField(kSides[side].FieldName, [this, side] { FieldChanged(side); });
            fields->addRow(kSides[side].Label, fFields[side]);
        }
        ShowGivenMargins();

        auto* const layout = new QHBoxLayout(this);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->addLayout(fields);
        // The long caption needs the width.
        layout->addSpacing(8 * kDialogGap);
        auto* const buttons = new QVBoxLayout;
        layout->addLayout(buttons);
        QPushButton* const ok = MakeButton("OKButton", "OK", [this] { OKButtonClick(); });
        ok->setDefault(true);
        buttons->addWidget(ok);
        fCancel = MakeCancelButton();
        buttons->addWidget(fCancel);
        buttons->addStretch();
    }

private:
    struct Correction {
        double Millimetres;
        std::string Message;
    };

    const MarginLimits& Limits(std::size_t side) const { return kSides[side].Horizontal ? fHorizontal : fVertical; }

    std::optional<Correction> CheckMargins(std::size_t side, double millimetres) const {
        const MarginLimits& limits = Limits(side);
        const auto [smallest, largestPair] = limits;
        const int tenths = MarginTenths(millimetres);
        if (tenths < smallest) {
            return Correction{
                MarginMillimetres(smallest + 1),
                fmt::format("Mindste {} margen er {} mm!", kSides[side].Name, Shown(MarginMillimetres(smallest)))};
        }
        const std::size_t opposite = kSides[side].Opposite;
        if (limits.LeaveRoom(tenths, fTenths[opposite])) return std::nullopt;
        return Correction{
            MarginMillimetres(std::max(smallest, largestPair - 1 - fTenths[opposite])),
            fmt::format(fmt::runtime(std::string_view("Den {} og {} margen tilsammen må højst være {} mm!"_dk)),
                        kSides[side].Name, kSides[opposite].Name, Shown(MarginMillimetres(largestPair)))};
    }

    void Show(std::size_t side, double millimetres) {
        fFields[side]->SetValue(millimetres);
        fTenths[side] = MarginTenths(fFields[side]->Value());
    }

    /// Each is corrected by itself: which of a pair gives way is for the user to say.
    void ShowGivenMargins() {
        std::array<double, kSides.size()> margins{};
        for (std::size_t side = 0; side < kSides.size(); ++side) fTenths[side] = Limits(side).Smallest;
        for (std::size_t side = 0; side < kSides.size(); ++side) {
            const double given = fOptions.*kSides[side].Margin;
            const std::optional<Correction> correction = CheckMargins(side, given);
            margins[side] = correction ? correction->Millimetres : given;
        }
        for (std::size_t side = 0; side < kSides.size(); ++side) Show(side, margins[side]);
    }

    /// False when the field was refused or had to be corrected.
    bool TakeField(std::size_t side) {
        const QScopedValueRollback busy(fBusy, true);
        const MarginField::Reading typed = fFields[side]->Read();
        // A refused text stays, with the focus, as in an entry field.
        if (!typed.Refusal.empty()) {
            ShowWarning(typed.Refusal);
            fFields[side]->setFocus();
            return false;
        }
        const std::optional<Correction> correction = CheckMargins(side, typed.Millimetres);
        if (correction) ShowWarning(correction->Message);
        Show(side, correction ? correction->Millimetres : typed.Millimetres);
        return !correction;
    }

    void FieldChanged(std::size_t side) {
        if (fBusy || !isVisible()) return;
        // Whoever leaves a text that cannot be read for Cancel gives it up; its refusal would take the focus back from
        // Cancel before the click ends, and the dialog would never close.
        if (focusWidget() == fCancel && !fFields[side]->Read().Refusal.empty()) return;
        TakeField(side);
    }

    void OKButtonClick() {
        for (std::size_t side = 0; side < kSides.size(); ++side) {
            if (!TakeField(side)) return;
        }
        for (std::size_t side = 0; side < kSides.size(); ++side) fOptions.*kSides[side].Margin = fFields[side]->Value();
        accept();
    }

    TPrintOptions& fOptions;
    const MarginLimits fHorizontal;
    const MarginLimits fVertical;
    std::array<MarginField*, kSides.size()> fFields{};
    QPushButton* fCancel = nullptr;
    /// The margins as they were last checked.
    std::array<int, kSides.size()> fTenths{};
    /// Events keep coming while a message is shown, and must not start another check.
    bool fBusy = false;
};

}  // namespace

void EditMargins(QWidget* parent, TPrintOptions& options, const PageGeometry& page) {
    TFTavoMargin(parent, options, page).Run();
}

}  // namespace tavolin
