#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/version_info.h"

namespace tavolin {

class TTavoParamFile;

/// A version number with a fixed count of parts; -1 marks a part that is not set.
class TTavoVersion {
public:
    explicit TTavoVersion(std::vector<int> parts) : fParts(std::move(parts)) {}
    /// Reads `count` dotted parts. Nothing is refused: any character counts as a digit with its distance from "0".
    static TTavoVersion Parse(std::string_view text, std::size_t count);

    /// Counted from 1.
    int Part(std::size_t number) const { return fParts.at(number - 1); }
    /// The parts with points between them; empty when the first is negative.
    std::string Format() const;

private:
    std::vector<int> fParts;
};

/// The versions that are really present. Without a document only the program's is known.
struct ActualVersions {
    std::string Program = ReadVersionInfo().FileVersion;
    /// "Version.Major", "Version.Minor" and "Version.Release".
    std::optional<std::array<int, 3>> Script;
    /// `TVarList::Version`.
    std::optional<std::array<int, 2>> Vartable;
};

/// Compares the versions of program, script and variable table with those that the parameter file expects and with
/// each other. It only warns: nothing stops because of a mismatch.
class TTavoVersionInfo {
public:
    struct Comparison {
        TTavoVersion Expected;
        std::optional<TTavoVersion> Actual;

        /// Also true when the actual version is unknown.
        bool Ok() const { return !Actual || Actual->Format() == Expected.Format(); }
    };

    explicit TTavoVersionInfo(const TTavoParamFile& parameters, const ActualVersions& actual = {});

    const Comparison& Program() const { return fProgram; }
    const Comparison& Script() const { return fScript; }
    const Comparison& Vartable() const { return fVartable; }

    /// Shows one box that lists every mismatch, if there is any.
    void Check() const;

private:
    Comparison fProgram;
    Comparison fScript;
    Comparison fVartable;
};

}  // namespace tavolin
