/*
 * Looks up the concrete limits of an exposure class by its label and words the reservation for a
 * concrete below them. An empty reservation means there is nothing to report; the notice embeds
 * the text it is given. Strengths are held in kgf/cm² and divided by 10 for display, so 250 reads
 * as C25.
 */
#include "detailing/Durability.h"

#include <cstring>

namespace {
struct ClassLimits {
    const char* label;
    DurabilityLimits limits;
};
// Table 7.1, reinforced concrete (CA).
constexpr ClassLimits kTable71[] = {
    {"I", {200, 0.65}},
    {"II", {250, 0.60}},
    {"III", {300, 0.55}},
    {"IV", {400, 0.45}},
};
} // namespace

DurabilityLimits durabilityLimits(const ExposureClass& exposure) {
    for (const ClassLimits& c : kTable71)
        if (std::strcmp(c.label, exposure.label) == 0) return c.limits;
    // A zero minimum leaves an unlisted class without a reservation, as no real strength falls
    // below it.
    return {0, 0};
}

std::string durabilityRessalva(const ExposureClass* exposure, double fck_kgfcm2, NumberStyle num) {
    if (!exposure) return {};
    const DurabilityLimits l = durabilityLimits(*exposure);
    // A strength equal to the minimum passes.
    if (!(roundK(fck_kgfcm2, 4) < roundK(l.minFck_kgfcm2, 4))) return {};
    return std::string("ressalva: Tabela 7.1 (classe ") + exposure->label + ": concreto ≥ C" +
           formatGeneral(l.minFck_kgfcm2 / 10, num) + ", a/c ≤ " +
           formatFixed(l.maxWaterCement, 2, num) + "), salvo ensaios comprobatórios (item 7.4.2)";
}

std::string durabilityNotice(const ExposureClass& exposure, double fck_kgfcm2,
                             const std::string& ressalva, NumberStyle num) {
    return "fck = " + formatGeneral(roundK(fck_kgfcm2 / 10, 4), num) +
           " MPa é menor que o concreto mínimo da classe de agressividade " + exposure.label +
           " — " + ressalva + ".";
}
