#pragma once

#include <cstdint>
#include <optional>

namespace tavolin {

// Each part of a key is an index into its name table (core/key_names.h). The three long tables name here
// only the values that the program itself asks for.

/// What kind of amount a variable holds.
enum class KeyArt : std::int32_t { Slut = 0, Ingen = 1, Alle = 2, SkPligt = 212, StopKlods = 272 };

/// Whose amount it is.
enum class KeyEj : std::int32_t { Ingen, Alle, Ejendom, Person, Sag, Virksomhed, StopKlods };

/// What the amount concerns.
enum class KeyPt : std::int32_t {
    Ingen,
    Alle,
    Uspecificeret,
    EgetErhverv,
    Ejendom,
    Erhvervsudlejning,
    Person,
    Sag,
    Udlejning,
    Virksomhed,
    Vaerelsesudlejning,
    StopKlods
};

/// Which amount of a period it is; Primo is the opening balance and Ultimo the closing one.
enum class KeyBlt : std::int32_t {
    Ingen,
    Alle,
    Uspecificeret,
    Domicil,
    Engangs,
    Faktisk,
    Periode,
    Primo,
    Ultimo,
    StopKlods
};

enum class KeyVt : std::int32_t { Ingen = 0, Alle = 1, Grundopl = 31, StopKlods = 63 };

/// Which relief applies.
enum class KeyLmp : std::int32_t { Ingen, Alle, Uspecificeret, Credit, Exemption, GlExemp, HalvLemp, P33A, StopKlods };

enum class KeyBt : std::int32_t { Ingen = 0, Alle = 1, Ordning = 26, StopKlods = 42 };

/// The owner number that matches every owner.
inline constexpr std::int32_t kAnyEjNr = -1;
inline constexpr std::int32_t kNoEjNr = -2;

/// Identifies a variable by its meaning instead of its name. A default key matches every variable.
struct VarKey {
    KeyArt Art = KeyArt::Alle;
    KeyEj Ej = KeyEj::Alle;
    std::int32_t EjNr = kAnyEjNr;
    KeyPt Pt = KeyPt::Alle;
    KeyBlt Blt = KeyBlt::Alle;
    KeyVt Vt = KeyVt::Alle;
    KeyLmp Lmp = KeyLmp::Alle;
    KeyBt Bt = KeyBt::Alle;

    bool operator==(const VarKey&) const = default;
};

/// The key of no variable.
inline constexpr VarKey kNoVarKey{KeyArt::StopKlods, KeyEj::StopKlods, kNoEjNr,           KeyPt::StopKlods,
                                  KeyBlt::StopKlods, KeyVt::StopKlods, KeyLmp::StopKlods, KeyBt::StopKlods};

/// Whether "Uspecificeret" stands for this value.
bool IsWidenable(KeyPt pt);
bool IsWidenable(KeyBlt blt);
bool IsWidenable(KeyLmp lmp);

/// Whether some part of the key is "Alle".
bool HasAnyPart(const VarKey& key);

/// Symmetric: on either side "Alle" matches anything and "Uspecificeret" the values it stands for.
bool KeyPartsMatch(const VarKey& a, const VarKey& b);

/// The number by which the variable table is ordered. Arts from 256 on wrap round, and printed lists
/// follow that order.
std::uint64_t PackKey(const VarKey& key);

/// The key with Engangs and Periode exchanged; nothing when its blt is neither.
std::optional<VarKey> CopyKeySwapBlt(VarKey key);

}  // namespace tavolin
