#pragma once

#include <functional>
#include <span>
#include <vector>

#include "notes/note_print_inf.h"

namespace tavolin {

class TPrinterMetrics;
struct PrintContext;

/// The logical heights between which a sheet has room for its contents.
struct SheetBody {
    int Top = 0;
    int Bottom = 0;
};

/// Notes that are printed one below the other, with page breaks only between them.
class NoteSheets {
public:
    /// Draws what surrounds the notes on the current sheet. The two numbers count from 0, the sheets within each strip.
    using FrameDrawer = std::function<SheetBody(int strip, int sheet)>;

    /// Loads and measures the notes, and widens the metrics to the widest. It stays empty when the options ask for no
    /// notes or the note server does not run.
    NoteSheets(const PrintContext& context, std::span<const TNoteInfo> notes, TPrinterMetrics& metrics);

    bool IsEmpty() const { return fNotes.empty(); }
    /// Starts on the current sheet.
    void Print(const FrameDrawer& drawFrame) const;

private:
    void AlignColumns();

    const PrintContext& fContext;
    TPrinterMetrics& fMetrics;
    NoteFonts fFonts;
    std::vector<TNotePrintInf> fNotes;
};

}  // namespace tavolin
