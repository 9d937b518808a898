#pragma once

#include <string>

#include "core/drawing/metafile_records.h"
#include "core/drawing/print_fields.h"
#include "core/drawing/printer.h"
#include "platform/metafile/bitmaps.h"

namespace tavolin {

/// A Windows metafile, with or without a placeable header. Unknown and damaged records are skipped; a damaged one that
/// creates an object takes its number all the same.
class Metafile {
public:
    explicit Metafile(std::string bytes) : fBytes(std::move(bytes)), fContents(metafile::ReadContents(fBytes)) {}
    Metafile(const Metafile&) = delete;
    Metafile& operator=(const Metafile&) = delete;

    const std::string& Bytes() const { return fBytes; }

    /// Draws on the printable part of a sheet, which begins at the painter's origin, and leaves the painter as it was.
    void Play(QPainter& painter, const PageGeometry& page, const TPrintFieldValues& values);

private:
    std::string fBytes;
    metafile::Contents fContents;
    metafile::ImageCache fImages;
};

}  // namespace tavolin
