#pragma once

#include "base/CDato.h"

#include <ctime>

// Where "now" comes from. Tests set a fixed clock so that new assets, print
// times and sample lines do not depend on the day the test runs.
class IClock {
public:
    virtual ~IClock() = default;
    // Today's date, time of day zero.
    virtual CDato Idag() const = 0;
    // The local date and time now.
    virtual std::tm Nu() const = 0;
};

class SystemClock : public IClock {
public:
    CDato Idag() const override;
    std::tm Nu() const override;
    static SystemClock& Instance();
};
