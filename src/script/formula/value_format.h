#pragma once

#include <string>

namespace tavolin {

struct VariableNode;

/// How a value is written for the user.
struct ValueFormat {
    static constexpr int kOwnDecimals = -1;
    static constexpr int kMaxDecimals = 3;
    static constexpr int kMaxWidth = 79;

    bool Negate = false;
    /// 0 for as wide as it takes. Numbers are right-aligned; texts are left-aligned and cut.
    int Width = 0;
    /// Negative for the variable's own. More than three are never shown.
    int Decimals = kOwnDecimals;

    bool IsValid() const { return Width >= 0 && Width <= kMaxWidth; }
};

/// The number with a decimal comma, and without a minus when it shows as zero. The format must be valid.
/// There is no variable here, so negative decimals count as three.
std::string FormatValue(long double value, ValueFormat format);

/// Whether the variable is a number that has a value: one that has been entered or calculated.
bool HasNumber(const VariableNode& variable);

/// The variable's stored value. A number without a value is blank.
std::string FormatValue(const VariableNode& variable, ValueFormat format);

}  // namespace tavolin
