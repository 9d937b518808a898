#include "windows/dialogs/style_pickers.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLayout>
#include <QPushButton>

#include "platform/drawing/qt_colors.h"
#include "platform/drawing/qt_fonts.h"
#include "platform/guarded_slot.h"

namespace tavolin {
namespace {

/// The font as it is drawn here: with the face that stands in for it, and with its size in points.
QFont InstalledFont(const Font& font) {
    QFont installed = ToQFont(font);
    installed.setFamilies({QFontInfo(installed).family()});
    installed.setPointSize(font.Size);
    return installed;
}

void OfferLatinFacesOnly(QFontDialog& dialog) {
    auto* const writingSystems = dialog.findChild<QComboBox*>();
    writingSystems->setCurrentIndex(QFontDatabase::Latin);
    Q_EMIT writingSystems->activated(QFontDatabase::Latin);
    writingSystems->setEnabled(false);
}

/// Qt's dialog has no colour among its effects.
void AddColorButton(QFontDialog& dialog, Color& color) {
    auto* const button = new QPushButton("Farve...");
    button->setObjectName("FontColorButton");
    button->setAutoDefault(false);
    dialog.findChild<QCheckBox*>()->parentWidget()->layout()->addWidget(button);

    const auto showColor = [button, &color] {
        QPixmap swatch(button->iconSize());
        swatch.fill(ToQColor(color));
        button->setIcon(swatch);
    };
    showColor();
    ConnectGuarded(button, &QPushButton::clicked, &dialog, "FontColorButton", [&dialog, &color, showColor] {
        color = AskColor(&dialog, color).value_or(color);
        showColor();
    });
}

}  // namespace

std::optional<Color> AskColor(QWidget* parent, Color current) {
    const QColor chosen = QColorDialog::getColor(ToQColor(current), parent, {}, QColorDialog::DontUseNativeDialog);
    return chosen.isValid() ? std::optional(FromQColor(chosen)) : std::nullopt;
}

std::optional<Font> AskFont(QWidget* parent, const Font& current) {
    Color color = current.TextColor;
    QFontDialog dialog(parent);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    OfferLatinFacesOnly(dialog);
    AddColorButton(dialog, color);
    dialog.setCurrentFont(InstalledFont(current));
    const QString offeredFace = dialog.currentFont().family();
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;

    Font chosen = FromQFont(dialog.selectedFont());
    if (dialog.selectedFont().family() == offeredFace) chosen.Name = current.Name;
    chosen.TextColor = color;
    return chosen;
}

}  // namespace tavolin
