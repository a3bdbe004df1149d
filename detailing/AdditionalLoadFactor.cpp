#include "detailing/AdditionalLoadFactor.h"
#include "detailing/BarChoice.h"
#include "detailing/MinMaxSteel.h"

namespace {
// Sections thinner than 19 cm carry an additional load factor that grows by
// 0.05 per whole centimetre lost, up to 1.35 below 13 cm (a step function).
double additionalFactor(double b_cm) {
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

// A section longer than five times its thickness is a wall, outside the
// column rules: the run stops after this, in the search too.
void additionalLoadFactor(RunContext& r) {
    const auto& in = r.s.in;
    auto& d = r.s.det;
    double larger_cm = 0;
    bool wall = false;
    if (in.Base < in.Height) {
        d.SmallerDimension = in.Base;
        larger_cm = in.Height;
        wall = in.Height > 5 * in.Base;
    } else {
        d.SmallerDimension = in.Height;
        larger_cm = in.Base;
        wall = in.Base > 5 * in.Height;
    }
    r.s.verdicts.record(Rule::NotAWall, !(larger_cm > 5 * d.SmallerDimension), larger_cm,
                        5 * d.SmallerDimension, {d.SmallerDimension});
    if (wall) {
        reportMessage(
            r,
            "Maior dimensão da seção transversal = " + num(r, larger_cm) +
                "cm, excedeu 5 vezes a menor dimensão = " + num(r, 5 * d.SmallerDimension) +
                ". O pilar deve ser tratado como pilar parede.",
            "Item 18.4.1 do Projeto de revisão da NB1 / 2001");
        r.s.run.ErrorFlag = Flag::Wall;
    }
    r.s.der.GammaN = additionalFactor(d.SmallerDimension);
}
