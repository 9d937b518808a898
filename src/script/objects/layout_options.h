#pragma once

#include <string>

namespace tavolin {

class EScript;

/// Numbers in the script's palette of 16 colours.
struct ColourPair {
    int Foreground = 0;
    int Background = 0;

    bool operator==(const ColourPair&) const = default;
};

/// The colours and the frame that the script asks for. The windows go by the user's colour scheme instead.
struct Appearance {
    explicit Appearance(ColourPair colours) : Colours(colours), FrameColours{kWhite, colours.Background} {}

    static constexpr int kWhite = 15;

    ColourPair Colours;
    int Frame = 1;
    ColourPair FrameColours;
};

/// The options that forms and dialog boxes have in common.
struct LayoutOptions {
    explicit LayoutOptions(ColourPair colours) : Look(colours) {}

    /// Reads the option after `token::kOption`. False when its letter is not one of these options.
    bool Read(EScript& script);

    std::string Caption;
    Appearance Look;
    int LeftMargin = 0;
    int TopMargin = 0;
};

/// Reads a caption option from after its letter to its end.
std::string ReadCaption(EScript& script);
/// Reads a colour option from after its letter to its end. False when it leaves the background as it was.
bool ReadColours(EScript& script, ColourPair& colours);

}  // namespace tavolin
