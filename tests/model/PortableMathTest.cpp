// The browser's C library rounds hypot and cbrt differently from the
// desktop's in the last bit (cases of the recorded corpus show it); the
// core's own hypot gives the desktop's bits on both, its cube root the
// correctly rounded one; sin and cos the correctly rounded ones too.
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

// The directions of oblique bending (the Mx–My curve, the ray of a point)
// take their cosine and sine from the core, the same double on every build:
// the correctly rounded one. The values here were computed to 60 digits and
// rounded once; the last four are where glibc's sin is an ulp off.
TEST(PortableMath, SinAndCosAreTheCorrectlyRoundedValues) {
    const double cases[][3] = {
        {0x1.0000000000000p+0, 0x1.aed548f090ceep-1, 0x1.14a280fb5068cp-1},
        {0x1.0000000000000p-1, 0x1.eaee8744b05f0p-2, 0x1.c1528065b7d50p-1},
        {0x1.921fb54442d18p-1, 0x1.6a09e667f3bccp-1, 0x1.6a09e667f3bcdp-1}, // 45°
        {0x1.0c152382d7365p-1, 0x1.fffffffffffffp-2, 0x1.bb67ae8584cabp-1}, // 30°
        {0x1.5798ee2308c3ap-27, 0x1.5798ee2308c3ap-27, 0x1.0000000000000p+0},
        {0x1.8000000000000p+1, 0x1.210386db6d55bp-3, -0x1.fae04be85e5d2p-1},
        {-0x1.4000000000000p+1, -0x1.326af0dcfcab1p-1, -0x1.9a2f7ef858b7dp-1},
        {0x1.8cccccccccccdp+2, -0x1.54558dbbecd1dp-4, 0x1.fe3ac4079a9cep-1},
        {0x1.2aa3e290ca180p-2, 0x1.266cb942d06d1p-2, 0x1.ea61464c8efd9p-1},
        {-0x1.26b754d420490p+1, -0x1.7cf515cdf58b5p-1, -0x1.5613448f2eea2p-1},
        {-0x1.377eb1564891fp+2, 0x1.f9e2556e75b61p-1, 0x1.3b99ee7bf7417p-3},
        {-0x1.15ac9745ae4a2p+2, 0x1.dca85f8cda078p-1, -0x1.75da3fb69592dp-2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(portableSin(c[0]), c[1]) << std::hexfloat << c[0];
        EXPECT_EQ(portableCos(c[0]), c[2]) << std::hexfloat << c[0];
    }
    EXPECT_TRUE(std::signbit(portableSin(-0.0)));
    EXPECT_EQ(portableCos(0.0), 1.0);
    EXPECT_TRUE(std::isnan(portableSin(std::numeric_limits<double>::infinity())));
    // Past the reduced range, the library's own.
    EXPECT_EQ(portableSin(1e7), std::sin(1e7));
}
