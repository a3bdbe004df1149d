#include "search/BrowsingControls.h"
#include "search/Search.h"

#include "state/Flags.h"
#include "state/run/Programa0.h"

void BrowseRecalc(Run& r) {
    r.form.setCheck3(0);
    r.s.srch.BrowseRecalc = flag::yes;
    Programa0(r);
    r.s.srch.BrowseRecalc.clear();
}

void Command9_Click(Run& r) {
    BotaoMais(r);
    Escolhe(r);
    BrowseRecalc(r);
}

void Command10_Click(Run& r) {
    BotaoMenos(r);
    Escolhe(r);
    BrowseRecalc(r);
}

// The close box of "Soluções" applies nothing and leaves the browsing
// controls hidden; the design is recalculated either way.
void Command11_Click(Run& r) {
    auto& f = r.form;
    setBrowsingVisible(f, false);
    f.form11.selected = 1;
    if (r.ui.chooseSolution(f.form11)) Escolhe(r);
    BrowseRecalc(r);
}
