#pragma once

#include <array>
#include <string>

#include "core/symbol_code.h"
#include "script/objects/button.h"
#include "script/objects/layout_options.h"

namespace tavolin {

class EDocument;

/// What a script settles for the whole document through variables with fixed names, such as "Date.Box".
struct FixedSettings {
    /// The default caption for each `ButtonSignal`.
    std::array<std::string, kButtonSignalCount> ButtonTexts;
    /// The boxes that explain a value that its variable does not take, an invalid date,
    /// and a value that is not among the legal ones.
    Symbol FormatBox = 0;
    Symbol DateBox = 0;
    Symbol LimitBox = 0;
    ColourPair FormColours{14, 1};
    ColourPair SubFormColours{0, 7};
    ColourPair BoxColours{15, 3};
    ColourPair MenuColours{0, 7};
    /// The decimals of a field that states none.
    int FormatDec = 0;
    std::string ClientNameVar = "HP.Navn";
    std::string ScriptYear;
    std::string ScriptVersion;
    /// Two characters.
    std::string SaveVersion = "00";
    /// Versions of two characters, separated by '+'.
    std::string LoadVersion = "00";
};

/// Takes the settings from the variables that the script has defined. A malformed version is a format error.
FixedSettings ReadFixedSettings(EDocument& document);

}  // namespace tavolin
