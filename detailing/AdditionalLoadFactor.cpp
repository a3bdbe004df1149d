/*
 * Orders the two sides of the section, so that the wall test and the thin-section factor don't
 * depend on which one is the base. The wall rule is recorded as a verdict and also returned as a
 * flag; a caller reads the flag and asks separately for the message.
 */
#include "detailing/AdditionalLoadFactor.h"

namespace {
// Sections thinner than 19 cm carry an additional load factor that grows by
// 0.05 per whole centimetre lost, up to 1.35 below 13 cm (a step function).
double additionalFactor(double b_cm) {
    // The first threshold reached wins, so the order must stay descending: 18.5 cm misses 19 and
    // gets 1.05.
    if (b_cm >= 19) return 1.00;
    if (b_cm >= 18) return 1.05;
    if (b_cm >= 17) return 1.10;
    if (b_cm >= 16) return 1.15;
    if (b_cm >= 15) return 1.20;
    if (b_cm >= 14) return 1.25;
    if (b_cm >= 13) return 1.30;
    return 1.35;
}
} // namespace

SectionSides additionalLoadFactor(double base_cm, double height_cm, RuleVerdicts& v) {
    SectionSides sides;
    if (base_cm < height_cm) {
        sides.smaller_cm = base_cm;
        sides.larger_cm = height_cm;
        sides.wall = height_cm > 5 * base_cm;
    } else {
        sides.smaller_cm = height_cm;
        sides.larger_cm = base_cm;
        sides.wall = base_cm > 5 * height_cm;
    }
    // Exactly five times still passes: 20 x 100 cm is no wall.
    v.record(Rule::NotAWall, !(sides.larger_cm > 5 * sides.smaller_cm), sides.larger_cm,
             5 * sides.smaller_cm, {sides.smaller_cm});
    sides.gammaN = additionalFactor(sides.smaller_cm);
    return sides;
}

std::string wallMessage(const SectionSides& sides, NumberStyle num) {
    return "Maior dimensão da seção transversal = " + formatGeneral(sides.larger_cm, num) +
           "cm, excedeu 5 vezes a menor dimensão = " + formatGeneral(5 * sides.smaller_cm, num) +
           ". O pilar deve ser tratado como pilar parede.";
}
