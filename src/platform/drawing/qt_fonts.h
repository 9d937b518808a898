#pragma once

#include <string_view>

#include <QFont>

#include "core/drawing/font.h"

namespace tavolin {

/// The pixels per inch that the windows are laid out in.
int ScreenPixelsPerInch();

enum class FaceKind { Sans, Serif, FixedPitch };

/// A font of that face or, where the machine lacks it, of the Liberation face that is most like it.
/// The kind decides when the name tells nothing.
QFont FontOfFace(std::string_view faceName, FaceKind kind = FaceKind::Sans);

/// The font at its size on a device of that resolution. Its colour is not part of a QFont.
QFont ToQFont(const Font& font, int pixelsPerInch = ScreenPixelsPerInch());

/// The colour of the result is black.
Font FromQFont(const QFont& font);

/// The font of the desktop's menus and dialogs.
Font GetStockFont();

}  // namespace tavolin
