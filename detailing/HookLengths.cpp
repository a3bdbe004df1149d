#include "detailing/HookLengths.h"

// Hook allowances, cm: 45° or semicircular hooks take 10 φt (at least
// 10 cm) for the pair, 90° hooks 20 φt (at least 14 cm); a tie always 10 φt
// (at least 10 cm).
void hookLengths(DetailingState& d, HookKind hooks) {
    const double phit = d.StirrupDiameter;
    if (hooks == HookKind::At45)
        d.StirrupHookLength = 10 * phit > 10 ? 10 * phit : 10;
    else if (hooks == HookKind::At90)
        d.StirrupHookLength = 20 * phit > 14 ? 20 * phit : 14;
    d.TieHookLength = 10 * phit > 10 ? 10 * phit : 10;
}
