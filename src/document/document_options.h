#pragma once

#include "config/print_options.h"

namespace tavolin {

class CheckedReading;
class Settings;

/// The user's settings that a document reads when it starts and writes back when it is freed.
struct DocumentOptions {
    /// "Autoarranger vinduer": bringing a window to the front cascades them all again.
    bool CascadeForms = true;
    TPrintOptions Print;

    /// A value that is not stored stays as it is; one of another type or out of range gives its default.
    void Load(CheckedReading& settings);
    void Save(Settings& settings) const;
};

}  // namespace tavolin
