#pragma once

#include <string>

namespace tavolin {

/// A tax year of any size, for benchmarks: ten layers of variables with two decimals. Layer 0 holds the inputs, and
/// each variable above is `below[i] * 0.37 + below[(i + 1) mod width]`.
///
/// Beside the layers, and depending on none of them, `kCheck` takes whole numbers of 7 and 1 with three decimals and
/// of 0,05 * 100 with two, which are 7, 1 and 5 only when each rounded value is its decimal number.
class GeneratedYear {
public:
    static constexpr int kLayers = 10;
    static constexpr int kTopLayer = kLayers - 1;
    static constexpr const char* kCheck = "Rounding.Check";
    static constexpr const char* kCheckValue = "715";

    explicit GeneratedYear(int variables) : fWidth(variables / kLayers) {}

    /// The number of variables in a layer.
    int Width() const { return fWidth; }

    /// "L<layer>_<index>", both counted from 0.
    static std::string Name(int layer, int index);

    /// The variables as a source for `CompileYear`, to which forms, keys and other statements may be appended.
    std::string Source() const;
    /// A record of the variable table for each variable, with a key of its own. The keys come in no order.
    std::string Keys() const;

private:
    int fWidth;
};

}  // namespace tavolin
