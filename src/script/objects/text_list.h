#pragma once

#include "script/objects/object.h"
#include "script/objects/text_array.h"

namespace tavolin {

/// A named list of texts: the choices of a field, or a table that formulas look values up in.
class ETextList : public EObject {
public:
    using EObject::EObject;

    void Build();

    const ETextArray& Texts() const { return fTexts; }
    /// Some lists are filled by the program, from list files or with the installed years.
    ETextArray& Texts() { return fTexts; }

private:
    ETextArray fTexts;
};

}  // namespace tavolin
