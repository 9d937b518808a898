#include "config/variables/var_key.h"

namespace tavolin {
namespace {

template <typename Part>
bool EqualOrAny(Part a, Part b, Part any = Part::Alle) {
    return a == b || a == any || b == any;
}

template <typename Part>
bool EqualOrWider(Part a, Part b) {
    return EqualOrAny(a, b) || (a == Part::Uspecificeret && IsWidenable(b)) ||
           (b == Part::Uspecificeret && IsWidenable(a));
}

template <typename Part>
std::uint64_t Bits(Part part) {
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(part));
}

}  // namespace

bool IsWidenable(KeyPt pt) {
    using enum KeyPt;
    return pt == EgetErhverv || pt == Ejendom || pt == Erhvervsudlejning || pt == Udlejning || pt == Vaerelsesudlejning;
}

bool IsWidenable(KeyBlt blt) {
    return blt == KeyBlt::Engangs || blt == KeyBlt::Periode;
}

bool IsWidenable(KeyLmp lmp) {
    using enum KeyLmp;
    return lmp == Ingen || lmp == Credit || lmp == Exemption || lmp == GlExemp || lmp == HalvLemp || lmp == P33A;
}

bool HasAnyPart(const VarKey& key) {
    return key.Art == KeyArt::Alle || key.Ej == KeyEj::Alle || key.EjNr == kAnyEjNr || key.Pt == KeyPt::Alle ||
           key.Blt == KeyBlt::Alle || key.Vt == KeyVt::Alle || key.Lmp == KeyLmp::Alle || key.Bt == KeyBt::Alle;
}

bool KeyPartsMatch(const VarKey& a, const VarKey& b) {
    return EqualOrAny(a.Art, b.Art) && EqualOrAny(a.Vt, b.Vt) && EqualOrAny(a.Ej, b.Ej) &&
           EqualOrAny(a.EjNr, b.EjNr, kAnyEjNr) && EqualOrAny(a.Bt, b.Bt) && EqualOrWider(a.Pt, b.Pt) &&
           EqualOrWider(a.Blt, b.Blt) && EqualOrWider(a.Lmp, b.Lmp);
}

std::uint64_t PackKey(const VarKey& key) {
    // Sums, not ORs: a part that is too large or negative carries into the parts above it.
    return (Bits(key.Art) << 56) + (Bits(key.Vt) << 40) + (Bits(key.Ej) << 36) + (Bits(key.Blt) << 32) +
           (Bits(key.EjNr) << 24) + (Bits(key.Pt) << 16) + (Bits(key.Lmp) << 8) + Bits(key.Bt);
}

std::optional<VarKey> CopyKeySwapBlt(VarKey key) {
    if (key.Blt != KeyBlt::Engangs && key.Blt != KeyBlt::Periode) {
        return std::nullopt;
    }
    key.Blt = key.Blt == KeyBlt::Engangs ? KeyBlt::Periode : KeyBlt::Engangs;
    return key;
}

}  // namespace tavolin
