#include "support/generated_year.h"

#include <fmt/core.h>

namespace tavolin {

std::string GeneratedYear::Name(int layer, int index) {
    return fmt::format("L{}_{}", layer, index);
}

std::string GeneratedYear::Source() const {
    std::string source;
    for (int i = 0; i < fWidth; ++i) source += fmt::format("number {}:2 = {}.25\n", Name(0, i), 1000 + i);
    for (int layer = 1; layer < kLayers; ++layer) {
        for (int i = 0; i < fWidth; ++i) {
            source += fmt::format("formula {}:2 = {}*0.37+{}\n", Name(layer, i), Name(layer - 1, i),
                                  Name(layer - 1, (i + 1) % fWidth));
        }
    }
    // Formulas rather than constants, which would add to the values that are saved.
    source += "formula Rounding.Seven:3 = 14/2\nformula Rounding.One:3 = 3/3\nformula Rounding.Twentieth:2 = 0.1/2\n";
    return source +
           fmt::format("formula {}:0 = INT(Rounding.Seven)*100+INT(Rounding.One)*10+INT(Rounding.Twentieth*100)\n",
                       kCheck);
}

std::string GeneratedYear::Keys() const {
    std::string source;
    for (int i = 0; i < fWidth * kLayers; ++i) {
        source += fmt::format("key {} art={} vt={} ejnr={}\n", Name(i / fWidth, i % fWidth), 3 + i * 37 % 269,
                              2 + i % 61, i % 5);
    }
    return source;
}

}  // namespace tavolin
