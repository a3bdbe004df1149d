// The concrete and steel laws of the capacity check, kept apart from the
// analysis's own on purpose (see Materials.h).
#include "capacity/Materials.h"

#include <cmath>

namespace capacity {

double concreteStress(double sigmaCd_kgfcm2, double strain_permille) {
    const double e = strain_permille;
    if (e <= 0) return 0;
    if (e >= 2) return sigmaCd_kgfcm2;
    return sigmaCd_kgfcm2 * e * (1 - e / 4); // = 1 - (1 - e/2)^2
}

SteelStressLaw::SteelStressLaw(SteelLaw law, double fyd_kgfcm2, double es_kgfcm2)
    : law_(law), fyd_(fyd_kgfcm2), es_(es_kgfcm2) {
    k_ = fyd_ / es_;
    if (law_ == SteelLaw::A) {
        elasticLimit_permille_ = 1000 * k_;
        yield_permille_ = elasticLimit_permille_;
    } else {
        elasticLimit_permille_ = 0.7 * 1000 * k_;
        yield_permille_ = 1000 * k_ + 2; // 2 per mille of permanent strain at fyd
    }
}

double SteelStressLaw::stress(double strain_permille) const {
    const double e = std::fabs(strain_permille);
    double sigma;
    if (e <= elasticLimit_permille_) {
        sigma = es_ * e / 1000;
    } else if (e >= yield_permille_) {
        sigma = fyd_;
    } else {
        // Curved part of law B. With s = sigma/fyd = 0.7 + r and k = fyd/Es,
        // e/1000 = s k + r^2/45 gives r^2 + 45 k r - 45 (e/1000 - 0.7 k) = 0,
        // whose positive root is written without the cancellation of the
        // textbook form. Everything is in double precision (the analysis keeps
        // the constant term of its quadratic in single precision; the two
        // differ far below the accuracy of any result shown).
        const double q = 45 * (e / 1000 - 0.7 * k_);
        const double p = 45 * k_;
        const double r = 2 * q / (p + std::sqrt(p * p + 4 * q));
        sigma = fyd_ * (0.7 + r);
    }
    return strain_permille < 0 ? -sigma : (strain_permille > 0 ? sigma : 0);
}

} // namespace capacity
