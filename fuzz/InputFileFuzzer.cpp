// libFuzzer target: any bytes as a values file, loaded as the batch tool
// loads one, then the calculation run and, for a sample of inputs, the
// search for the lightest arrangement, with dialog answers drawn from the
// bytes, and the documents of the run (schedule, report model, DXF,
// diagram). Every outcome is checked against what must hold for any file.
#include "fuzz/DocumentInvariants.h"
#include "fuzz/FuzzDialogs.h"
#include "fuzz/Invariants.h"

#include "detailing/Catalogue.h"
#include "files/Cp1252.h"
#include "model/Flags.h"
#include "run/CalculationRun.h"
#include "run/InputChecks.h"
#include "run/InputLoading.h"
#include "run/ReadInputs.h"
#include "search/ArrangementSearch.h"
#include "search/Candidates.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {
// One search in eight; and only when the enumeration is at most this many
// calculation runs, so that a large section (thousands of arrangements) is
// not taken for a hang.
constexpr std::uint64_t kSearchOneIn = 8;
constexpr long long kMaxSearchCandidates = 400;

// FNV-1a: the same bytes always get the same answers.
std::uint64_t hashOf(const std::string& bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

struct Script {
    CoverAnswer cover;
    int stirrupOption; // -1..4
    NumberStyle num;
    bool search;
    int threads;
    ScheduleOptions schedule;
};

Script scriptOf(std::uint64_t h) {
    Script s;
    // Fixing the cover is the usual answer and lets the run go on.
    s.cover = (h & 3) == 0 ? CoverAnswer::Ignore : CoverAnswer::Fix;
    s.stirrupOption = int((h >> 2) % 6) - 1;
    s.num = (h >> 8) & 1 ? kComma : kPoint;
    s.search = (h >> 9) % kSearchOneIn == 0;
    s.threads = (h >> 16) & 1 ? 2 : 1;
    s.schedule.stirrupSteel = (h >> 17) & 1 ? StirrupSteel::CA50 : StirrupSteel::CA60;
    s.schedule.lap = ((h >> 18) & 3) != 0;
    s.schedule.withLosses = (h >> 20) & 1;
    return s;
}

// A column as the batch tool starts one: the initial controls, the file
// loaded over them.
struct Column {
    explicit Column(const Script& script) : ui(script.cover, script.stirrupOption) {
        s.InputFileName = "entrada.txt";
    }
    DesignState s;
    FormState f;
    FuzzDialogs ui;
    FixedTextMeasure text;
    RunContext run(NumberStyle num) { return RunContext{s, f, ui, text, num}; }
};

// The calculation runs the search would enumerate, found the way it reads
// its inputs, on copies and without a dialog.
long long candidatesOf(const Column& c, NumberStyle num) {
    DesignState s = c.s;
    FormState f = c.f;
    FuzzDialogs quiet(CoverAnswer::Ignore, -1);
    FixedTextMeasure text;
    RunContext r{s, f, quiet, text, num};
    f.setSearchModeFlag(1);
    readInputs(r);
    if (s.run.InputErrorFlag == Flag::Yes) return 0;
    s.in.BarsOnBase = 2;
    s.in.BarsOnHeight = 2;
    checkInputs(r);
    loadBarCatalogue(r.s.det);
    if (s.run.InputErrorFlag == Flag::Yes) return 0;
    return CandidateGrid::of(s).count();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const Script script = scriptOf(hashOf(bytes));

    Column c(script);
    RunContext r = c.run(script.num);
    const FormState initial = c.f;
    const FileResult loaded = loadInputBytes(r, bytes);
    if (!loaded.ok) {
        checkRejectedLoad(initial, c.f, loaded.message);
        return 0;
    }
    const FormState controls = c.f;
    // Saved, the controls load back as they were, unless the Windows-1252
    // bytes of the save happen to be valid UTF-8 ("Ã©" saved is "é" read).
    if (const std::string saved = utf8ToCp1252(inputFileLines(controls));
        valuesFileText(saved) == cp1252ToUtf8(saved)) {
        Column again(script);
        RunContext r2 = again.run(script.num);
        const FileResult reloaded = loadInputBytes(r2, saved);
        checkReloadKeepsControls(controls, reloaded, again.f);
    }

    runCalculation(r);
    checkRun(r, controls, c.ui);
    checkDocuments(r, script.schedule);

    if (!script.search) return 0;
    Column fresh(script);
    RunContext rs = fresh.run(script.num);
    (void)loadInputBytes(rs, bytes);
    const long long candidates = candidatesOf(fresh, script.num);
    if (candidates > kMaxSearchCandidates) return 0;
    SearchOptions options;
    options.threads = script.threads;
    const SearchSummary summary = searchBestArrangement(rs, options);
    checkSearch(rs, summary, candidates, script.cover);
    checkRun(rs, controls, fresh.ui);
    checkDocuments(rs, script.schedule);
    return 0;
}
