#include "search/ArrangementSearch.h"
#include "search/SolutionStore.h"

#include "search/AlternativeSelection.h"
#include "search/AlternativesTable.h"
#include "search/Browsing.h"
#include "search/BrowsingControls.h"
#include "search/Candidates.h"
#include "search/Preflight.h"
#include "search/SolutionSort.h"
#include "search/StirrupTexts.h"
#include "search/platform/UsableCpus.h"

#include "detailing/AdditionalLoadFactor.h"
#include "detailing/Catalogue.h"
#include "detailing/DetailPasses.h"
#include "model/Flags.h"
#include "run/CalculationRun.h"
#include "run/InputChecks.h"
#include "run/Messages.h"
#include "run/ReadInputs.h"
#include "run/ResultsDisplay.h"

#include <algorithm>

namespace {
const std::string kNoArrangement =
    "Nenhum arranjo de armaduras pode ser usado para os esforços plicados";

// Both lists start empty at every search and grow as arrangements are found,
// so a section too small for any room by the bar-count estimate (Base or
// Altura typed as 2 cm or less) or one with more admissible arrangements than
// that estimate loses nothing.
void clearLists(SearchState& sr) {
    sr.Solutions.clear();
    sr.SortedSolutions.clear();
}

void failureDisplay(RunContext& r) {
    r.form.setSearchModeFlag(0);
    r.s.drw.sketch.clearGraphics();
    clearResults(r);
    setStatusErro(r.form);
}

void noArrangement(RunContext& r) {
    r.ui.showMessage(kNoArrangement, "");
    failureDisplay(r);
}

// Reading the inputs as a run does, the bar counts aside: the enumeration
// sets them, so the boxes' counts must not stop the search.
void readInputsForSearch(RunContext& r) {
    readInputs(r);
    if (r.s.run.InputErrorFlag == Flag::Yes) return;
    r.s.in.BarsOnBase = 2;
    r.s.in.BarsOnHeight = 2;
    checkInputs(r);
}

// Above the single-thread bound, one thread more for every this many
// candidates: on eight cores the 96 candidates of the initial inputs finish
// soonest on three threads.
constexpr long long kCandidatesPerThread = 32;

int threadCount(const SearchOptions& o, long long candidates) {
    if (o.threads > 0) return o.threads;
    if (candidates < kSingleThreadBelow) return 1;
    const long long cpus = usableCpuCount();
    return int(std::min(cpus, std::max(2LL, candidates / kCandidatesPerThread)));
}

// Row 1 to the main window, recalculated as a normal run.
void applyLightest(RunContext& r, AggregateAnswer aggregate) {
    auto& f = r.form;
    auto& sr = r.s.srch;
    sortSolutionsByWeight(r);
    fillAlternativesTable(r);
    sr.CurrentSolution = 1;
    const AlternativeRow& row = f.alternatives.rows[0];
    f.barsAlongBase.text = formatGeneral(readNumber(row.nX), kPoint);
    f.barsAlongHeight.text = formatGeneral(readNumber(row.nY), kPoint);
    const std::string combo = stirrupComboText(row.stirrup);
    if (!combo.empty()) f.presetStirrupDiameter = combo;
    f.setStirrupPreset(true);
    f.setSearchModeFlag(0);
    sr.BrowseRecalc = Flag::Yes;
    AggregateAnswered ui(r.ui, aggregate);
    RunContext run{r.s, f, ui, r.text, r.num};
    runCalculation(run);
    sr.BrowseRecalc = Flag::Unset;
    showBrowsing(f);
}
} // namespace

SearchSummary searchBestArrangement(RunContext& r, const SearchOptions& options) {
    auto& s = r.s;
    auto& f = r.form;
    auto& sr = s.srch;
    SearchSummary summary;
    // "Cancelar" puts everything back as it was before the click.
    const DesignState stateBefore = s;
    const FormState formBefore = f;

    clearLists(sr);
    f.alternatives.selected = 1;
    f.setSearchModeFlag(1);
    sr.SolutionCount = 0;
    readInputsForSearch(r);
    loadBarCatalogue(s.det);
    if (s.run.InputErrorFlag == Flag::Yes) {
        failureDisplay(r);
        return summary;
    }
    // The bar counts of the grid follow from the d' of the box: out of range
    // (a file can bring d' = -32768) it would hold up to 500 x 500 x 4
    // candidates of nothing. The run's own check ends the search first.
    const double boxDPrime_cm = readNumber(f.dPrime.text);
    if (!dPrimeInRange(s.in, boxDPrime_cm)) {
        reportDPrimeOutOfRange(r, boxDPrime_cm);
        failureDisplay(r);
        return summary;
    }
    if (isWallColumn(r)) {
        f.columnPictureVisible = false;
        noArrangement(r);
        return summary;
    }

    EnumerationSettings settings;
    settings.evaluate = options.evaluate ? options.evaluate : CandidateRun(evaluateCandidate);
    const CandidateGrid grid = CandidateGrid::of(s);
    settings.threads = threadCount(options, grid.count());
    const AggregateAnswer aggregate = askAggregateOnce(r);
    settings.aggregateAnswer = aggregate.answer;
    // The workers read their own snapshot: while the progress dialog is up the
    // window may repaint from, or write to, the state itself.
    const DesignState s0 = s;
    const FormState f0 = f;
    Enumeration e = enumerateCandidates(s0, f0, r.num, grid, settings, r.ui);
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
        f.columnPictureVisible = false;
        s.drw.sketch.clearGraphics();
        clearResults(r);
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
    applyLightest(r, aggregate);
    return summary;
}
