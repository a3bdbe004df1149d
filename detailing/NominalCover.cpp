#include "detailing/NominalCover.h"

#include "detailing/CoverFixes.h"

void nominalCover(DetailingState& d, const Inputs& in, DetailingQuestions& ask, Telling& t) {
    const Choices& c = in.choices;
    d.CoverTolerance = c.ExecutionTolerance;
    // A class outside the list keeps the previous nominal cover.
    if (c.Exposure) d.NominalCover = c.Exposure->minCover_cm + d.CoverTolerance;
    // Compared at four decimals like the other cover checks: 1.2 x 3.0 is
    // 3.5999999999999996 in binary and an aggregate of 3.6 passes.
    const double aggregate_cm = in.MaxAggregate;
    if (!(roundK(aggregate_cm, 4) > roundK(1.2 * d.NominalCover, 4))) return;
    if (c.AutomaticDPrime) {
        fixNominalCoverForAggregate(d, aggregate_cm);
        return;
    }
    const CoverQuestion q{"Cobrimento nominal = " + t.number(d.NominalCover) + " cm, < " +
                              t.number(roundK(aggregate_cm / 1.2, 2)) +
                              " cm (dimensão máxima do argagado graúdo / 1.2)",
                          itemLine(draftItem(Rule::Aggregate)),
                          "&1 - Calcular cobrimento nominal múltiplo de 0,5",
                          CoverFix::NominalCoverForAggregate};
    if (ask.askCover(q) == CoverAnswer::Fix)
        fixNominalCoverForAggregate(d, aggregate_cm);
    else
        t.broken = true;
}
