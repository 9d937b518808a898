#pragma once

#include <cstdint>

// These numbers are stored in the settings, and they go to the note server.

namespace tavolin {

/// For whom notes are printed.
enum class NoteAudience : std::int32_t { Client = 0, Internal = 1, TaxAuthority = 2, NoNotes = 3 };
enum class PrintLanguage : std::int32_t { Danish = 1, Foreign = 2 };

}  // namespace tavolin
