#include "base/CDato.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// Day counts far outside the calendar (read from a damaged database) have no
// calendar parts; asking for them must not overflow.
TEST(Dato, DayCountsOutsideTheYearsOneTo9999HaveNoCalendarParts)
{
    const double kanter[] = {1e300, -1e300, std::nan(""), std::numeric_limits<double>::infinity(),
                             static_cast<double>(DageFraCivil(10000, 1, 1)),
                             static_cast<double>(DageFraCivil(1, 1, 1)) - 1};
    for (double dage : kanter) {
        SCOPED_TRACE(dage);
        EXPECT_FALSE(ErDagIAarene(dage));
        const CDato d(dage);
        EXPECT_EQ(d.Aar(), 0);
        EXPECT_EQ(d.Maaned(), 0);
    }
    int a = 1, m = 1, d = 1;
    CivilFraDage(std::numeric_limits<long long>::max(), a, m, d);
    EXPECT_EQ(a, 0);

    EXPECT_TRUE(ErDagIAarene(static_cast<double>(DageFraCivil(9999, 12, 31)) + 0.5));
    EXPECT_EQ(CDato(static_cast<double>(DageFraCivil(9999, 12, 31))).Aar(), 9999);
    EXPECT_EQ(CDato(static_cast<double>(DageFraCivil(1, 1, 1))).Dag(), 1);
}
