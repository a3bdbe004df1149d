#pragma once
// Columns typed as the books give them (kN, kN·cm, MPa, cm), turned into the
// program's units by the program's own factors, and a comparison of the
// formulas' values to 0,1 %.
#include "model/Units.h"
#include "slenderness/Slenderness.h"

#include <gtest/gtest.h>

#include <cmath>

inline const double kKgfPerKN = unitFactor("KN");
inline const double kKgfcmPerKNcm = unitFactor("KN.cm");
inline const double kKgfcm2PerMPa = unitFactor("MPa");

// γc 1,4; Ac = b h; nd and md already times γn.
inline SlendernessInput bookColumn(double base_cm, double height_cm, double fck_MPa, double nd_kN,
                                   double md_kNcm, double le_cm, double le_base_cm) {
    SlendernessInput in;
    in.enabled = true;
    in.base_cm = base_cm;
    in.height_cm = height_cm;
    in.fck_kgfcm2 = fck_MPa * kKgfcm2PerMPa;
    in.gamma_c = 1.4;
    in.ac_cm2 = base_cm * height_cm;
    in.nd_kgf = nd_kN * kKgfPerKN;
    in.md_kgfcm = md_kNcm * kKgfcmPerKNcm;
    in.le_cm = le_cm;
    in.le_base_cm = le_base_cm;
    return in;
}

inline std::optional<double> kNcm(std::optional<double> kgfcm) {
    if (kgfcm) return *kgfcm / kKgfcmPerKNcm;
    return kgfcm;
}

// The value is there and within 0,1 % of the expected one.
inline ::testing::AssertionResult within01(const char* expr, const char*,
                                           std::optional<double> actual, double expected) {
    if (!actual) return ::testing::AssertionFailure() << expr << " is empty";
    const double tolerance = 0.001 * std::fabs(expected) + 1e-12;
    if (std::fabs(*actual - expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << expr << " = " << *actual << ", expected " << expected << " within 0.1 %";
}
#define EXPECT_WITHIN_01(actual, expected) EXPECT_PRED_FORMAT2(within01, actual, expected)

inline bool hasNotice(const SlendernessResult& r, NoticeKind kind) {
    for (const auto& n : r.notices)
        if (n.kind == kind) return true;
    return false;
}
