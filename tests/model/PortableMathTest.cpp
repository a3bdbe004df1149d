// The browser's C library rounds hypot and cbrt differently from the
// desktop's in the last bit (cases of the recorded corpus show it); the
// core's own hypot gives the desktop's bits on both, its cube root the
// correctly rounded one.
#include "model/PortableMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ios>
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

// The cube root of NBR 6118's fctm (fck^(2/3), the bond strength of the lap)
// must be the same double on every build: the correctly rounded root, which
// the C libraries miss in the last bit about half the time. The roots here
// were computed to 80 digits and rounded once.
TEST(PortableMath, CbrtIsTheCorrectlyRoundedRoot) {
    const double cases[][2] = {
        {0x1.3880000000000p+9, 0x1.11989d61f3b04p+3}, // 625 = 25²
        {0x1.0000000000000p+1, 0x1.428a2f98d728bp+0}, // 2
        {0x1.c200000000000p+9, 0x1.34f4e3f0653b1p+3}, // 900 = 30²
        {0x1.2c884eb053199p+9, 0x1.0e0edb4b2ea10p+3}, // 250 kgf/cm² in MPa, squared
        {0x1.56e1fc2f8f359p-997, 0x1.bff2ee48e0530p-333},
        {0x0.0000000000001p-1022, 0x1.0000000000000p-358}, // the least subnormal
        {0x1.fffffffffffffp+1023, 0x1.428a2f98d728bp+341},
        {0x1.0624dd2f1a9fcp-10, 0x1.999999999999ap-4}, // 0,001
        // where glibc's root is an ulp off
        {0x1.a2442762fcaa8p+10, 0x1.7be307816d2e3p+3},
        {0x1.039fa7b416cecp+10, 0x1.440df3e8876ffp+3},
        {0x1.325277b78f85fp+10, 0x1.566c419dc9285p+3},
        {0x1.10977b1e94e29p+10, 0x1.495ccf18cc8e3p+3},
        {0x1.1215ea5b39704p+10, 0x1.49f68e3e024a5p+3},
        {0x1.40bbff9d4a30ap+10, 0x1.5bb6067c4df5ap+3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(portableCbrt(c[0]), c[1]) << std::hexfloat << c[0];
        EXPECT_EQ(portableCbrt(-c[0]), -c[1]) << std::hexfloat << c[0];
    }
    for (double cube : {27.0, 0.125, 3.375, 0x1p-90, 1881365963625.0})
        EXPECT_EQ(portableCbrt(cube) * portableCbrt(cube) * portableCbrt(cube), cube);
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(portableCbrt(inf), inf);
    EXPECT_EQ(portableCbrt(-inf), -inf);
    EXPECT_TRUE(std::signbit(portableCbrt(-0.0)));
    EXPECT_TRUE(std::isnan(portableCbrt(std::nan(""))));
}
