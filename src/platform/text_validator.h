#pragma once

#include <QValidator>

#include "platform/qt_text.h"

namespace tavolin {

/// Keeps characters that cannot be stored out of a line edit.
class Windows1252Validator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int& /*position*/) const override {
        return FitsWindows1252(text) ? Acceptable : Invalid;
    }
};

}  // namespace tavolin
