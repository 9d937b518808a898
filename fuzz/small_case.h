#pragma once

#include <memory>
#include <string>
#include <vector>

#include "support/test_host.h"

namespace tavolin {

/// The tests' small year, with the print form "Rapport". It starts many times faster than the example.
std::string SmallYearWithReport();

/// An installation of that year.
class SmallCaseHost : public TestHost {
public:
    SmallCaseHost();

    /// A document with values and notes, split after the given days.
    std::unique_ptr<TTavoDoc> FilledDocument(const std::vector<std::string>& periodEnds = {});
};

/// Carries balances between the periods, shows the main form and prints the report, as far as each is accepted.
void UseSmallCase(TTavoDoc& document);

}  // namespace tavolin
