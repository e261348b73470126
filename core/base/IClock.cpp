/*
 * SystemClock gives the local date and time from the system clock, through one shared instance.
 */
#include "base/IClock.h"

CDato SystemClock::Idag() const
{
    std::tm t = Nu();
    // tm counts years from 1900 and months from 0.
    return CDato::FraDato(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
}

std::tm SystemClock::Nu() const
{
    std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    return t;
}

SystemClock& SystemClock::Instance()
{
    static SystemClock clock;
    return clock;
}
