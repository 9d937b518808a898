#pragma once

#include <optional>

#include "core/date_value.h"

namespace tavolin {

struct LocalTime {
    TDateValue Date;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

/// The machine's clock, in its time zone.
class Clock {
public:
    static LocalTime Now();

    /// Holds the clock at a given time while it lives, for tests.
    class Fixed {
    public:
        explicit Fixed(LocalTime time);
        ~Fixed();
        Fixed(const Fixed&) = delete;
        Fixed& operator=(const Fixed&) = delete;

    private:
        std::optional<LocalTime> fPrevious;
    };
};

}  // namespace tavolin
