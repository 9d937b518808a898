#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavolin {

class TTavoParamFile;

/// The background and layout of one page of a print form. Lengths are in millimetres.
struct TFormularData {
    /// The bytes of a Windows metafile, which may begin with a placeable header; empty when there is no background.
    std::string Background;
    /// The first form line on the page, from 1. 0 means the whole form, on as many pages as it takes.
    int Startlinie = 0;
    int Slutlinie = 0;
    /// The empty lines that the page reserves.
    int BlankeLinier = 0;
    /// From the corner of the printable area to the start of the text and the middle of its first line.
    double OffsetX = 0;
    double OffsetY = 0;
    /// The height of a line and the width of a character; -1 in a record that was not read.
    double Linieafstand = -1;
    double BogstavBredde = -1;
    /// Whether the next part of the set describes a further page.
    bool FlereSider = false;
};

/// What to do about a background file that is no metafile: fail, or tell the user and go on without it.
enum class BadBackground { Raise, LeaveOut };

/// Reads Metafiler/set/part; nothing when there is no such part. Raises `Error::FileNotFound` for a missing
/// background file, `Error::Read` for one that cannot be read or, when so asked, holds no metafile, and
/// `Error::Unspecified` for a line number that is no integer.
std::optional<TFormularData> ReadMetafilePart(const TTavoParamFile& parameters, std::string_view set, int part,
                                              BadBackground policy);

/// Whether some part of the set names a background file that exists.
bool HasBackgroundFile(const TTavoParamFile& parameters, std::string_view set);

}  // namespace tavolin
