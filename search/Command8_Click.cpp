#include "search/Candidates.h"
#include "search/Preflight.h"
#include "search/Search.h"
#include "search/SearchRun.h"
#include "search/StirrupTexts.h"

#include "detailing/Detailing.h"
#include "state/Flags.h"
#include "state/InputChecks.h"
#include "state/Ler02.h"
#include "state/Messages.h"
#include "state/ResultsDisplay.h"
#include "state/run/Programa0.h"

#include <algorithm>
#include <thread>

namespace {
const std::string kNoArrangement =
    "Nenhum arranjo de armaduras pode ser usado para os esforços plicados";

// Room kept in advance for the solutions; the lists grow beyond it on demand.
constexpr double kMaxReserved = 1 << 16;

void reserveLists(Run& r) {
    auto& sr = r.s.srch;
    sr.Solutions.clear();
    sr.SortedSolutions.clear();
    const double b = readNumber(r.form.Text1.text);
    const double h = readNumber(r.form.Text2.text);
    const double n = roundHalfEven(32 * ((b - 2) / 3) * ((h - 2) / 3));
    if (n >= 1) sr.Solutions.reserve(size_t(std::min(n, kMaxReserved)));
}

void failureDisplay(Run& r) {
    r.form.setCheck3(0);
    r.s.drw.sketch.clearGraphics();
    Zera31(r);
    SetStatusErro(r.form);
}

void noArrangement(Run& r) {
    r.ui.showMessage(kNoArrangement, "");
    failureDisplay(r);
}

void showBrowsing(FormState& f) {
    f.Command9Visible = f.Command10Visible = f.Command11Visible = true;
    f.Text8.visible = true;
}

// Reading the inputs as a run does, the bar counts aside: the enumeration
// sets them, so the boxes' counts must not stop the search.
void readInputs(Run& r) {
    Ler02(r);
    if (r.s.run.InputErrorFlag == flag::yes) return;
    r.s.in.BarsOnBase = 2;
    r.s.in.BarsOnHeight = 2;
    CheckInputs(r);
}

int threadCount(const SearchOptions& o) {
    if (o.threads > 0) return o.threads;
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

// Row 1 to the main window, recalculated as a normal run.
void applyLightest(Run& r) {
    auto& f = r.form;
    auto& sr = r.s.srch;
    EscolheValores43(r);
    ValoresnoForm1144(r);
    sr.CurrentSolution = 1;
    const AlternativeRow& row = f.form11.rows[0];
    f.Text4.text = formatGeneral(readNumber(row.nX), kPoint);
    f.Text5.text = formatGeneral(readNumber(row.nY), kPoint);
    const std::string combo = StirrupComboText(row.stirrup);
    if (!combo.empty()) f.Combo3 = combo;
    f.setOption3(true);
    f.setCheck3(0);
    sr.BrowseRecalc = flag::yes;
    Programa0(r);
    sr.BrowseRecalc.clear();
    showBrowsing(f);
}
} // namespace

SearchSummary SearchBestArrangement(Run& r, const SearchOptions& options) {
    auto& s = r.s;
    auto& f = r.form;
    auto& sr = s.srch;
    SearchSummary summary;
    // "Cancelar" puts everything back as it was before the click.
    const DesignState stateBefore = s;
    const FormState formBefore = f;

    reserveLists(r);
    f.form11.selected = 1;
    f.setCheck3(1);
    sr.SolutionCount = 0;
    readInputs(r);
    Bitolas22(r);
    if (s.run.InputErrorFlag == flag::yes) {
        failureDisplay(r);
        return summary;
    }
    if (IsWallColumn(r)) {
        f.Image1Visible = false;
        noArrangement(r);
        return summary;
    }

    EnumerationSettings settings;
    settings.evaluate = options.evaluate ? options.evaluate : CandidateRun(Programa0);
    settings.threads = threadCount(options);
    settings.aggregateAnswer = AskAggregateOnce(r);
    const CandidateGrid grid = CandidateGrid::of(s);
    Enumeration e = EnumerateCandidates(s, f, r.num, grid, settings, r.ui);
    summary.candidates = e.candidates;
    if (e.cancelled) {
        s = stateBefore;
        f = formBefore;
        summary.cancelled = true;
        return summary;
    }

    if (e.candidates > 0) {
        // What every candidate run did to the models, done once here: the
        // drawing, the result boxes and the table cleared, the picture hidden.
        // The design fields then hold the last arrangement tried.
        f.Image1Visible = false;
        s.drw.sketch.clearGraphics();
        Zera31(r);
        SearchState search = std::move(sr);
        s = std::move(e.last);
        s.srch = std::move(search);
        sr.SearchStirrupIndex = grid.maxStirrup;
    }
    sr.Solutions.insert(sr.Solutions.end(), e.stored.begin(), e.stored.end());
    sr.SolutionCount = int(sr.Solutions.size());
    if (sr.SolutionCount == 0) {
        noArrangement(r);
        return summary;
    }
    applyLightest(r);
    return summary;
}

void Command8_Click(Run& r) {
    SearchBestArrangement(r);
}
