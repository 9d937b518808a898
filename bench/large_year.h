#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/generated_year.h"
#include "support/test_host.h"

namespace tavolin {

/// The size of the year on which the benchmarks open a calculation.
constexpr int kLargeYearVariables = 20'000;

/// Every variable has a record in the table, and the first form shows inputs beside results of the top layer.
std::string LargeYear(const GeneratedYear& year);

/// A new calculation of the year, split after the given days, with every input filled in, saved as `file`.
void SaveFilledDocument(TestHost& host, const GeneratedYear& year, const std::filesystem::path& file,
                        const std::vector<std::string>& periodEnds = {});

}  // namespace tavolin
