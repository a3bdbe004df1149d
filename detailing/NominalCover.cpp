#include "detailing/NominalCover.h"

#include "detailing/CoverCheck.h"
#include "detailing/CoverFixes.h"
#include "detailing/HookLengths.h"

double upToHalf(double x) {
    const double whole = Int(x);
    const double frac = x - whole;
    if (frac == 0) return x;
    return frac <= 0.5 ? whole + 0.5 : whole + 1;
}

// Nominal cover of the class plus the execution tolerance (7.4.7); the coarse
// aggregate must pass the cover (7.4.7.6). This question is asked in the
// search too.
void nominalCover(RunContext& r) {
    auto& d = r.s.det;
    const Choices& c = r.s.in.choices;
    d.CoverTolerance = c.ExecutionTolerance;
    // A class outside the list keeps the previous nominal cover.
    if (c.Exposure) d.NominalCover = c.Exposure->minCover_cm + d.CoverTolerance;
    // Compared at four decimals like the other cover checks: 1.2 x 3.0 is
    // 3.5999999999999996 in binary and an aggregate of 3.6 passes.
    const double aggregate = r.s.in.MaxAggregate;
    if (!(roundK(aggregate, 4) > roundK(1.2 * d.NominalCover, 4))) return;
    if (c.AutomaticDPrime) {
        fixNominalCoverForAggregate(r);
        return;
    }
    coverDialog::ask(
        r,
        "Cobrimento nominal = " + num(r, d.NominalCover) + " cm, < " +
            num(r, roundK(aggregate / 1.2, 2)) + " cm (dimensão máxima do argagado graúdo / 1.2)",
        "Item 7.4.7.6 do Projeto de revisão da NB1 / 2001",
        "&1 - Calcular cobrimento nominal múltiplo de 0,5", CoverFix::NominalCoverForAggregate);
}
