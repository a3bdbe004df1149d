// The browser's C library rounds hypot differently from the desktop's in
// the last bit (one case of the recorded corpus shows it); the core's own
// hypot gives the desktop's bits on both.
#include "state/PortableMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

TEST(PortableMath, HypotGivesTheBitsOfTheDesktopLibrary) {
    const double inf = std::numeric_limits<double>::infinity();
    const double edges[][2] = {
        {3, 4},     {0, 0},  {-5, 12}, {1e300, 1e300}, {1e-300, 1e-300},     {5e-324, 5e-324},
        {1, 1e-20}, {0, -7}, {inf, 1}, {1, -inf},      {0x1p-459, 0x1p-460}, {0x1p+511, 0x1p+510}};
    for (const auto& e : edges)
        EXPECT_EQ(portableHypot(e[0], e[1]), std::hypot(e[0], e[1])) << e[0] << " " << e[1];
    EXPECT_TRUE(std::isnan(portableHypot(std::nan(""), 1)));
    // The magnitudes of the program (kgf, cm, kgf·cm) and every other range,
    // the two thresholds of scaling included.
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> mantissa(1, 2);
    std::uniform_int_distribution<int> program(-40, 48), near(-540, -420), high(480, 540),
        any(-1074, 1023);
    std::uniform_int_distribution<int>* ranges[] = {&program, &near, &high, &any};
    int differ = 0;
    for (int i = 0; i < 500000; ++i)
        for (auto* range : ranges) {
            const double x = std::ldexp(mantissa(random), (*range)(random));
            const double y = std::ldexp(mantissa(random), (*range)(random));
            if (portableHypot(x, -y) != std::hypot(x, y)) ++differ;
        }
    EXPECT_EQ(differ, 0);
}
