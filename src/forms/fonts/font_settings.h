#pragma once

namespace tavolin {

class Settings;
class TFonts;
class TParamFile;

/// Reads a set from the key "Screen" or "Print". A set that was never stored becomes the scheme "Default" of
/// `schemes`, and one that is linked to a scheme becomes that.
void LoadFromRegistry(TFonts& fonts, const Settings& settings, const TParamFile& schemes);
void SaveToRegistry(const TFonts& fonts, Settings& settings);

}  // namespace tavolin
