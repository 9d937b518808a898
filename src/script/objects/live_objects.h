#pragma once

#include <list>
#include <string>
#include <vector>

namespace tavolin {

class EField;
class EForm;
class ESelect;

/// What a document knows of objects that come and go with its windows. Each takes itself out when it is
/// destroyed. They share this record with the document, because a window may outlive its document.
struct LiveObjects {
    /// The objects whose select clause follows a variable, in the order in which they were built.
    std::list<ESelect*> Selects;
    std::vector<EForm*> Forms;
    /// The outermost form that was activated last.
    const EForm* SelectedForm = nullptr;
    /// The field whose input was checked last.
    const EField* ActiveField = nullptr;
    /// What was entered into that field, which may show something else by now.
    std::string ActiveValue;
    /// A procedure or the check of an input is under way, so the values may yet be changed or taken back.
    bool Busy = false;
};

}  // namespace tavolin
