#pragma once

class QWidget;

namespace tavolin {

class TFonts;
class TParamFile;

/// The most far-reaching kind of change that the open forms must follow.
enum class FontChange {
    None,
    Negatives,  ///< The fields must be updated.
    Colours,    ///< The forms must be repainted.
    Fonts,      ///< The forms must be laid out again.
};

/// Lets the user edit a screen or print set, and pick, save and delete the schemes of `schemes`.
/// Cancelling restores the set, but not the schemes. That and a print set give `None`.
FontChange EditFonts(QWidget* parent, TFonts& fonts, TParamFile& schemes);

}  // namespace tavolin
