// The solicitation zone of (nu, mu): "O" concrete alone, "A" neutral axis
// below the outermost layer, "E" above the innermost layer, "C" between.
#include "analysis/Zones.h"

#include "analysis/BarLayers.h"
#include "analysis/ConcreteOnlyMoment.h"
#include "analysis/ConcreteResultant.h"
#include "analysis/SectionAnalysis.h"
#include "analysis/SteelLaw.h"
#include "analysis/SteelRatio.h"
#include "analysis/SteelResultant.h"
#include "analysis/StrainState.h"
#include "analysis/ZoneConstants.h"
#include "analysis/ZoneSearches.h"

void classifyZone(DesignState& s) {
    const auto& a = s.an;
    const double nu = s.der.Nu;
    const double mu = s.der.Mu;
    // "E", "C", "A" or "O".
    char zone;
    if (nu > 1)
        zone = mu > a.MuA ? 'C' : 'A';
    else if (nu < 0)
        zone = mu > a.MuE ? 'C' : 'E';
    else if (mu <= a.MuZero)
        zone = 'O';
    else if (a.NuE < nu && nu <= a.NuA)
        zone = 'C';
    else if (nu > a.NuA)
        zone = mu > a.MuA ? 'C' : 'A';
    else
        zone = mu > a.MuE ? 'C' : 'E';
    s.res.Zone.assign(1, zone);
    s.res.ZoneCode = zone == 'E'   ? ZoneKind::E
                     : zone == 'C' ? ZoneKind::C
                     : zone == 'A' ? ZoneKind::A
                                   : ZoneKind::O;
}
