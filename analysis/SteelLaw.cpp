// Steel classes and the design stress-strain law of the reinforcement.
#include "analysis/SteelLaw.h"

#include "analysis/BarLayers.h"
#include "analysis/ConcreteOnlyMoment.h"
#include "analysis/ConcreteResultant.h"
#include "analysis/SectionAnalysis.h"
#include "analysis/SteelRatio.h"
#include "analysis/SteelResultant.h"
#include "analysis/StrainState.h"
#include "analysis/ZoneConstants.h"
#include "analysis/ZoneSearches.h"
#include "analysis/Zones.h"

#include <cmath>

void deriveSteelValues(DesignState& s) {
    // A class outside the list keeps the previous fyk and takes law A.
    const SteelClass* steel = s.in.choices.Steel;
    if (steel) s.der.Fyk = steel->fyk_kgfcm2;
    s.der.Fyd = s.der.Fyk / s.in.GammaS;
    s.an.SteelLawB = steel && steel->law == SteelLaw::B;
    // Law B yields at fyd/Es plus the 2 per mille of permanent strain.
    if (!s.an.SteelLawB)
        s.der.EpsYd = s.der.Fyd * 1000 / s.in.Es;
    else
        s.der.EpsYd = 2 + s.der.Fyd * 1000 / s.in.Es;
    s.der.SigmaS2 = steelStress(s, 2);
}

double lawBCurvedStress(const SteelLawValues& law, double e) {
    const double fyd = law.fyd_kgfcm2;
    const double es = law.es_kgfcm2;
    // A design yield stress whose square leaves the double range (an absurd
    // GammaS from a file): the quadratic has no usable coefficient, and the
    // curve between 0.7 fyd and fyd is taken as fyd.
    const double k = 45 * (fyd * fyd);
    if (!(k > 0 && std::isfinite(k))) return fyd;
    // e/1000 = sigma/Es + (sigma/fyd - 0.7)^2 / 45, solved for its larger
    // root. The constant term is a single-precision value, as the stresses of
    // the curved part have always been computed.
    const double a = 1 / k;
    const double b = 1.4 / (45 * fyd) - 1 / es;
    const float c = float(0.49 / 45 - e / 1000);
    const double disc = b * b - 4 * a * c;
    return (b + std::sqrt(disc > 0 ? disc : 0)) / (2 * a);
}
