#include "script/objects/layout_options.h"

#include "script/reader/script.h"

// Where an option's last operand may be left out, the token in its place closes the option whatever it is.

namespace tavolin {
namespace {

void ReadFrame(EScript& script, Appearance& look) {
    look.Frame = script.GetByte() - '0';
    if (script.NextSymbol() != token::kOption) return;
    script.Expect(option::kColours);
    ReadColours(script, look.FrameColours);
    script.Expect(token::kOptionEnd);
}

void ReadMargins(EScript& script, LayoutOptions& layout) {
    layout.LeftMargin = script.GetNumber();
    if (script.NextSymbol() != token::kNumber) return;
    layout.TopMargin = script.GetNumber();
    script.Expect(token::kOptionEnd);
}

}  // namespace

std::string ReadCaption(EScript& script) {
    std::string caption = script.GetStr(token::kPlainText, kCaptionCapacity);
    script.Expect(token::kOptionEnd);
    return caption;
}

bool ReadColours(EScript& script, ColourPair& colours) {
    colours.Foreground = script.GetByte() - 'A';
    if (script.NextSymbol() != token::kByte) return false;
    colours.Background = script.GetByte() - 'A';
    script.Expect(token::kOptionEnd);
    return true;
}

bool LayoutOptions::Read(EScript& script) {
    switch (script.NextSymbol()) {
        case option::kCaption: Caption = ReadCaption(script); return true;
        case option::kColours:
            if (ReadColours(script, Look.Colours)) Look.FrameColours.Background = Look.Colours.Background;
            return true;
        case option::kFrame: ReadFrame(script, Look); return true;
        case option::kMargins: ReadMargins(script, *this); return true;
        default: return false;
    }
}

}  // namespace tavolin
