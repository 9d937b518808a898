#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/drawing/canvas.h"
#include "core/drawing/print_fields.h"
#include "core/error.h"

namespace tavolin {

enum class Orientation { Portrait, Landscape };

/// A sheet in device pixels. The printable area lies in its middle, and the canvas starts at that area's corner.
struct PageGeometry {
    int PixelsPerInch = 0;
    Size Paper;
    Size Printable;
};

/// The program's printer: a print queue or a PDF file. A document reaches it only when it ends.
class Printer {
public:
    virtual ~Printer() = default;

    /// Lets the user choose the queue or the file for a print command, and gives the number of copies; nothing when
    /// cancelled. The second and further documents for one chosen file get numbered names.
    virtual std::optional<int> PrintPrompt() = 0;
    /// For a command that skips the prompt: takes the current queue or, when there is none, asks for a file.
    /// False when that is cancelled.
    virtual bool ChooseDestinationQuietly() = 0;

    /// The current queue; empty when the output goes to a file.
    virtual std::string Name() const = 0;
    /// Makes a queue the current one; `Error::PrinterNotInstalled` when it does not exist. An empty name does nothing.
    virtual Error FindPrinter(std::string_view name) = 0;

    virtual void SetTitle(std::string_view title) = 0;
    virtual void SetCopies(int copies) = 0;
    /// Whether each copy is whole before the next begins. The prompt offers this, and may change it.
    virtual void SetCollate(bool collate) = 0;

    virtual Orientation GetOrientation() const = 0;
    /// Turns the further sheets, and the current one while nothing is drawn on it.
    virtual void SetOrientation(Orientation orientation) = 0;
    /// For the present orientation; it needs neither a queue nor an open document.
    virtual PageGeometry Geometry() const = 0;

    /// Whether a document is open.
    virtual bool Printing() const = 0;
    /// Opens a document with its first sheet. Raises `Error::Printing` when one is open already.
    virtual void BeginDoc() = 0;
    /// Starts a sheet, at origin 0 and scale 1.
    virtual void NewPage() = 0;
    /// Delivers the document and closes it, also when that fails with `Error::Printing`. A file that cannot be
    /// written raises that error with its name and the reason.
    virtual Error EndDoc() = 0;
    /// Closes the document, if one is open, and leaves nothing of it.
    virtual void Abort() = 0;

    /// It always measures, and draws on the current sheet while a document is open.
    virtual Canvas& GetCanvas() = 0;
    /// Draws a Windows metafile on the current sheet, whatever the canvas's origin and scale, and fills its fields.
    virtual void PlayMetafile(std::string_view bytes, const TPrintFieldValues& values) = 0;

    /// Delivers a finished PDF as a document of its own, and fails as `EndDoc`. For a chosen file, each copy is such a
    /// document.
    virtual Error PrintPdf(const std::filesystem::path& pdf) = 0;
};

}  // namespace tavolin
