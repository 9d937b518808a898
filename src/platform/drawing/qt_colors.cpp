#include "platform/drawing/qt_colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace tavolin {

std::optional<Color> GetSystemColor(SystemColor color) {
    const QPalette palette = QGuiApplication::palette();
    switch (color) {
        case SystemColor::Menu:
        case SystemColor::MenuBar:
        case SystemColor::ButtonFace: return FromQColor(palette.color(QPalette::Window));
        case SystemColor::MenuText: return FromQColor(palette.color(QPalette::WindowText));
        case SystemColor::Window: return FromQColor(palette.color(QPalette::Base));
        case SystemColor::WindowText: return FromQColor(palette.color(QPalette::Text));
        case SystemColor::Highlight: return FromQColor(palette.color(QPalette::Highlight));
        case SystemColor::HighlightText: return FromQColor(palette.color(QPalette::HighlightedText));
        case SystemColor::GrayText: return FromQColor(palette.color(QPalette::Disabled, QPalette::Text));
        case SystemColor::ButtonText: return FromQColor(palette.color(QPalette::ButtonText));
    }
    return std::nullopt;
}

QColor ToQColor(Color color) {
    const bool namesSystemColor = static_cast<std::uint32_t>(color.Value) >> 24 == 0xFF;
    if (namesSystemColor) color = GetSystemColor(static_cast<SystemColor>(color.Value & 0xFF)).value_or(kBlack);
    return {color.Value & 0xFF, color.Value >> 8 & 0xFF, color.Value >> 16 & 0xFF};
}

Color FromQColor(const QColor& color) {
    return Color::FromRgb(color.red(), color.green(), color.blue());
}

}  // namespace tavolin
