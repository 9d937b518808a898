#include "windows/dialogs/font_dialog.h"

#include <algorithm>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

#include "core/text.h"
#include "forms/fonts/color_schemes.h"
#include "forms/fonts/fonts.h"
#include "platform/drawing/qt_colors.h"
#include "platform/drawing/qt_fonts.h"
#include "platform/guarded_slot.h"
#include "platform/modal_dialog.h"
#include "platform/qt_text.h"
#include "platform/radio_group.h"
#include "platform/screen_metrics.h"
#include "windows/dialogs/input_dialog.h"
#include "windows/dialogs/style_pickers.h"

namespace tavolin {
namespace {

constexpr int kRowGap = 2;
/// How much of the work area's width and height the dialog leaves free.
constexpr int kScreenMargin = 60;

enum Column { RoleColumn, ButtonColumn, TextColorColumn, SampleColumn };

QLabel* MakeSample(const QString& name) {
    QLabel* const sample = MakeLabel({});
    sample->setObjectName(name);
    sample->setFrameStyle(QFrame::Panel | static_cast<int>(QFrame::Sunken));
    sample->setAlignment(Qt::AlignCenter);
    sample->setMargin(kRowGap);
    sample->setAutoFillBackground(true);
    return sample;
}

void SetColors(QLabel& sample, Color background, Color text) {
    QPalette colors = sample.palette();
    colors.setColor(QPalette::Window, ToQColor(background));
    colors.setColor(QPalette::WindowText, ToQColor(text));
    sample.setPalette(colors);
}

bool MayOverwrite(SchemeKind scheme) {
    if (scheme == SchemeKind::Standard) {
        ShowWarning("Dette navn er allerede i brug til en standardindstilling, der ikke må ændres!"_dk);
        return false;
    }
    return scheme == SchemeKind::Missing ||
           ShowMessageBox({.Text = "Der findes allerede en indstilling med dette navn!\nOverskriv denne indstilling?",
                           .Caption = "Navnet er i brug",
                           .Icon = MessageIcon::Warning,
                           .Buttons = MessageButtons::OkCancel}) == Answer::Ok;
}

class TFFontSelect : public ModalDialog {
public:
    TFFontSelect(QWidget* parent, TFonts& fonts, TParamFile& schemes)
        : ModalDialog(
              parent, "FFontSelect",
              QString("Indstilling af farver og skrifttyper for ") + (fonts.IsPrint() ? "udskrifter" : "skærmvinduer"),
              TitleBar::CloseBox),
          fFonts(fonts),
          fSchemes(schemes),
          fScrollBox(new QScrollArea(this)) {
        auto* const contents = new QWidget(this);
        auto* const column = new QVBoxLayout(contents);
        column->setSpacing(kDialogGap);
        column->addLayout(MakeRoleRows());
        auto* const panels = new QHBoxLayout;
        panels->addWidget(MakeNegPanel());
        panels->addWidget(MakeSchemePanel());
        column->addLayout(panels);
        column->addLayout(MakeBottomButtons());
        fScrollBox->setWidget(contents);
        fScrollBox->setWidgetResizable(true);
        fScrollBox->setFocusPolicy(Qt::NoFocus);
        Stack({SpreadRow({fScrollBox})});

        FillSchemeList();
        ApplyScheme(fFonts.SchemeName);
        PlaceWindow(*this, {kDialogGap, kDialogGap});
    }

    FontChange Change() const { return fChange; }

private:
    QLayout* MakeRoleRows() {
        auto* const grid = new QGridLayout;
        grid->setHorizontalSpacing(kDialogGap);
        grid->setVerticalSpacing(kRowGap);
        grid->setColumnStretch(SampleColumn, 1);
        for (const StyleRole role : kStyleRoles) {
            const int row = static_cast<int>(role);
            grid->addWidget(MakeLabel(ToQString(fFonts.RoleName(role))), row, RoleColumn);
            grid->addWidget(IsFontRole(role)
                                ? MakeButton("AppButton", "Skrifttype...", [=, this] { PickFont(role); })
                                : MakeButton("AppButton", "Baggrundsfarve...", [=, this] { PickBackground(role); }),
                            row, ButtonColumn, 1, HasTextColor(role) ? 1 : 2);
            if (HasTextColor(role)) {
                grid->addWidget(MakeButton("FGColorButton", "Skriftfarve...", [=, this] { PickTextColor(role); }), row,
                                TextColorColumn);
            }
            fSamples[row] = MakeSample("Sample" + ToQString(StyleCode(role)));
            grid->addWidget(fSamples[row], row, SampleColumn);
        }
        return grid;
    }

    QWidget* MakeNegPanel() {
        auto* const panel = new QGroupBox("Negative værdier");
        auto* const grid = new QGridLayout(panel);
        fNegShowGroup = new RadioGroup("NegShowGroup", "Vises med", {"Parantes", "Minustegn"}, fFonts.NegSign, this,
                                       Qt::Horizontal);
        fNegColorExample = MakeSample("NegColorExample");
        grid->addWidget(fNegShowGroup, 0, 0, 1, 2);
        grid->addWidget(MakeButton("NegColorButton", "Vælg farve", [this] { PickNegColor(); }), 1, 0);
        grid->addWidget(fNegColorExample, 1, 1);
        ConnectGuarded(&fNegShowGroup->Buttons(), &QButtonGroup::idClicked, this, "TFFontSelect::NegShowGroupClick",
                       [this](int item) {
                           fFonts.NegSign = item != 0;
                           Changed(FontChange::Negatives);
                       });
        return panel;
    }

    QWidget* MakeSchemePanel() {
        auto* const panel = new QGroupBox("Foruddefinerede indstillinger");
        auto* const column = new QVBoxLayout(panel);
        fSchemeBox = new QComboBox(this);
        fSchemeBox->setObjectName("SchemeSelectBox");
        column->addWidget(MakeLabel("Vælg indstilling"));
        column->addWidget(fSchemeBox);
        column->addWidget(MakeButton("SaveAsButton", "Gem denne indstilling som...", [this] { SaveAsButtonClick(); }));
        column->addWidget(MakeButton("DeleteButton", "Slet indstilling", [this] { DeleteButtonClick(); }));
        ConnectGuarded(fSchemeBox, &QComboBox::activated, this, "TFFontSelect::SchemeSelectBoxClick",
                       [this] { ApplyScheme(SelectedScheme()); });
        return panel;
    }

    QLayout* MakeBottomButtons() {
        auto* const row = new QHBoxLayout;
        QPushButton* const close = MakeButton("OKButton", "Luk", [this] { accept(); });
        close->setDefault(true);
        close->setFocus();
        row->addWidget(close);
        row->addWidget(MakeButton("DefaultButton", "Nulstil", [this] { DefaultButtonClick(); }));
        row->addWidget(MakeCancelButton());
        row->addStretch();
        return row;
    }

    /// Shows the set as it is now.
    void Changed(FontChange change) {
        fChange = std::max(fChange, change);
        for (const StyleRole role : kStyleRoles) {
            const Font& font = fFonts.FontOf(role);
            QLabel& sample = *fSamples[static_cast<int>(role)];
            sample.setText(ToQString(FontDescription(font)));
            sample.setFont(ToQFont(font));
            SetColors(sample, fFonts.GetBGColor(role), font.TextColor);
        }
        fNegShowGroup->Select(fFonts.NegSign);
        SetColors(*fNegColorExample, fFonts.NegColor, kBlack);
        FitScrollBox();
    }

    void FitScrollBox() {
        const TScreenMetrics screen;
        const int frame = 2 * fScrollBox->frameWidth();
        // Until the event loop runs, the layout has the sizes of the former fonts.
        QLayout& contents = *fScrollBox->widget()->layout();
        contents.invalidate();
        contents.activate();
        const QSize needed = contents.totalSizeHint() + QSize(frame + screen.VScrollWidth, frame);
        const int margin = kScreenMargin + 2 * kDialogGap;
        fScrollBox->setFixedSize(needed.boundedTo({screen.WorkAreaWidth - margin, screen.WorkAreaHeight - margin}));
    }

    void PickFont(StyleRole role) {
        const std::optional<Font> font = AskFont(this, fFonts.FontOf(role));
        if (!font) return;
        fFonts.SetFont(role, *font);
        LeaveScheme(FontChange::Fonts);
    }

    void PickBackground(StyleRole role) {
        const std::optional<Color> color = AskColor(this, fFonts.GetBGColor(role));
        if (!color) return;
        fFonts.SetBGColor(role, *color);
        LeaveScheme(FontChange::Colours);
    }

    void PickTextColor(StyleRole role) {
        const std::optional<Color> color = AskColor(this, fFonts.GetFGColorValue(role));
        if (!color) return;
        fFonts.SetFGColor(role, *color);
        Changed(FontChange::Colours);
    }

    void PickNegColor() {
        const std::optional<Color> color = AskColor(this, fFonts.NegColor);
        if (!color) return;
        fFonts.NegColor = *color;
        Changed(FontChange::Negatives);
    }

    void DefaultButtonClick() {
        LoadFromXML(fFonts, fSchemes, kDefaultScheme);
        LeaveScheme(FontChange::Fonts);
    }

    std::string SelectedScheme() const { return FromQString(fSchemeBox->currentText()); }

    void FillSchemeList() {
        fSchemeBox->clear();
        for (const std::string& name : SchemeNames(fFonts, fSchemes)) fSchemeBox->addItem(ToQString(name));
        fSchemeBox->setCurrentIndex(-1);
    }

    void LeaveScheme(FontChange change) {
        fFonts.SchemeName = kNoScheme;
        fSchemeBox->setCurrentIndex(-1);
        Changed(change);
    }

    /// Takes the name by value, because loading overwrites the set's own. The set keeps a name that the file lacks.
    void ApplyScheme(std::string name) {  // NOLINT(performance-unnecessary-value-param)
        fFonts.SchemeName = name;
        const bool loaded =
            FindScheme(fFonts, fSchemes, name) != SchemeKind::Missing && LoadFromXML(fFonts, fSchemes, name);
        fSchemeBox->setCurrentIndex(loaded ? fSchemeBox->findText(ToQString(StoredSchemeName(name))) : -1);
        Changed(loaded ? FontChange::Fonts : FontChange::None);
    }

    void SaveAsButtonClick() {
        const std::optional<std::string> typed = AskSettingName(this);
        if (!typed) return;
        const std::string name(Trim(*typed));
        if (!IsUsableSchemeName(name)) return ShowWarning("Navnet '" + name + "' kan ikke benyttes!");
        if (!MayOverwrite(FindScheme(fFonts, fSchemes, name))) return;
        SaveToXML(fFonts, fSchemes, name);
        FillSchemeList();
        ApplyScheme(name);
    }

    void DeleteButtonClick() {
        if (fSchemeBox->currentIndex() < 0) return;
        if (FindScheme(fFonts, fSchemes, SelectedScheme()) == SchemeKind::Standard)
            return ShowWarning("Denne indstilling er en standardindstilling, der ikke må slettes!"_dk);
        DeleteScheme(fFonts, fSchemes, SelectedScheme());
        FillSchemeList();
    }

    TFonts& fFonts;
    TParamFile& fSchemes;
    FontChange fChange = FontChange::None;
    QScrollArea* fScrollBox;
    std::array<QLabel*, kStyleRoleCount> fSamples{};
    RadioGroup* fNegShowGroup = nullptr;
    QLabel* fNegColorExample = nullptr;
    QComboBox* fSchemeBox = nullptr;
};

}  // namespace

FontChange EditFonts(QWidget* parent, TFonts& fonts, TParamFile& schemes) {
    TFonts edited = fonts;
    TFFontSelect dialog(parent, edited, schemes);
    if (!dialog.Run()) return FontChange::None;
    fonts = edited;
    return fonts.IsPrint() ? FontChange::None : dialog.Change();
}

}  // namespace tavolin
