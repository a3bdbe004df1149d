#include "detailing/HookLengths.h"

#include "detailing/CoverCheck.h"
#include "detailing/CoverFixes.h"
#include "detailing/NominalCover.h"

// Hook allowances, cm: 45° or semicircular hooks take 10 φt (at least
// 10 cm) for the pair, 90° hooks 20 φt (at least 14 cm); a tie always 10 φt
// (at least 10 cm).
void hookLengths(RunContext& r) {
    auto& d = r.s.det;
    const double phit = d.StirrupDiameter;
    if (r.s.in.choices.Hooks == HookKind::At45)
        d.StirrupHookLength = 10 * phit > 10 ? 10 * phit : 10;
    else if (r.s.in.choices.Hooks == HookKind::At90)
        d.StirrupHookLength = 20 * phit > 14 ? 20 * phit : 14;
    d.TieHookLength = 10 * phit > 10 ? 10 * phit : 10;
}
