#include "windows/fields/field_validator.h"

#include <algorithm>

#include "core/messages.h"
#include "core/text.h"
#include "forms/fields/field.h"
#include "forms/fields/field_text.h"
#include "platform/qt_text.h"

namespace tavolin {
namespace {

bool Admit(const TTavoField& field, QString& text) {
    if (!FitsWindows1252(text)) return false;
    const std::string typed = FromQString(text);
    std::string joined = JoinPastedLines(typed);
    const std::size_t limit = std::max<std::size_t>(field.Width(), field.Text().size());
    const auto fits = [&] { return field.Width() == 0 || joined.size() <= limit; };

    // A cell from a spreadsheet ends in a line break, which must not keep it out.
    if (joined != typed && !fits()) joined = TrimRight(joined);
    if (joined != typed) text = ToQString(joined);
    return fits();
}

}  // namespace

QValidator::State FieldValidator::validate(QString& text, int& caret) const {
    if (fExempt) return Acceptable;
    bool admitted = false;
    Guarded("TTavoField::FieldChange", [&] { admitted = Admit(fField, text); });
    caret = std::min(caret, static_cast<int>(text.size()));
    return admitted ? Acceptable : Invalid;
}

}  // namespace tavolin
