#pragma once

#include <string_view>

#include "core/date_value.h"
#include "core/error.h"
#include "document/document_view.h"

namespace tavolin {

class TTavoDoc;

struct OpenedForm {
    /// Null after a failure, and for the form of the year change, which is gone again.
    FormWindow* Window = nullptr;
    /// The window was made now, rather than brought up.
    bool Created = false;
    /// Why there is no window. It is not for showing.
    Error Result = Error::None;
};

/// Brings up the form's open window or makes one, hidden unless the document is shown. A code that is no form raises.
/// Opening "NytYear" carries out the year change, after which the caller's own window has been closed.
OpenedForm OpenScreenForm(TTavoDoc& document, FormRequest request);

/// The same by name, over the periods in the range. An empty name does nothing.
OpenedForm OpenFormByName(TTavoDoc& document, std::string_view name, DateRange range = {});

}  // namespace tavolin
