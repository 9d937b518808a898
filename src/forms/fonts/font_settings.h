#pragma once

namespace tavolin {

class CheckedReading;
class Settings;
class TFonts;
class TParamFile;

/// Reads a set from the key "Screen" or "Print". A set that was never stored becomes the scheme "Default" of
/// `schemes`, and one that is linked to a scheme becomes that. A value of another type or out of range gives what
/// the set has when nothing is stored.
void LoadFromRegistry(TFonts& fonts, CheckedReading& settings, const TParamFile& schemes);
void SaveToRegistry(const TFonts& fonts, Settings& settings);

}  // namespace tavolin
