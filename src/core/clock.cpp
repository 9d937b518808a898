#include "core/clock.h"

#include <ctime>
#include <utility>

namespace tavolin {
namespace {

std::optional<LocalTime> fixedTime;

}  // namespace

LocalTime Clock::Now() {
    if (fixedTime) return *fixedTime;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {TDateValue::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday), local.tm_hour, local.tm_min,
            local.tm_sec};
}

Clock::Fixed::Fixed(LocalTime time) : fPrevious(std::exchange(fixedTime, time)) {}

Clock::Fixed::~Fixed() {
    fixedTime = fPrevious;
}

}  // namespace tavolin
