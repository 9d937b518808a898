#pragma once

#include <string>

namespace tavolin {

/// A tax year of any size, for benchmarks: ten layers of variables with two decimals. Layer 0 holds the inputs, and
/// each variable above is `below[i] * 0.37 + below[(i + 1) mod width]`.
class GeneratedYear {
public:
    static constexpr int kLayers = 10;
    static constexpr int kTopLayer = kLayers - 1;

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
