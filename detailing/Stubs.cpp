// Placeholder until the detailing lands.
#include "detailing/Detailing.h"
void Bitolas22(Run&) {}
void CeoficienteAdic25(Run& r) {
    // A factor of 1 leaves the axial force unchanged where checkMinMaxSteel multiplies by GammaN.
    r.s.der.GammaN = 1;
}
PassOutcome DetailNormalPass(Run&) {
    return PassOutcome::Continue;
}
PassOutcome DetailSearchPass(Run&) {
    return PassOutcome::Continue;
}
