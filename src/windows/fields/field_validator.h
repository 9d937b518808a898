#pragma once

#include <QScopedValueRollback>
#include <QValidator>

namespace tavolin {

class TTavoField;

/// Refuses an edit that brings a character outside Windows-1252, or makes a text grow beyond the field's width.
/// A line edit's own limit will not do, since that also cuts a long value.
class FieldValidator final : public QValidator {
public:
    FieldValidator(const TTavoField& field, QObject* parent) : QValidator(parent), fField(field) {}

    State validate(QString& text, int& caret) const override;

    /// Lets any text pass that `show` sets.
    template <typename Show>
    void Exempt(Show show) {
        const QScopedValueRollback exempt(fExempt, true);
        show();
    }

private:
    const TTavoField& fField;
    bool fExempt = false;
};

}  // namespace tavolin
