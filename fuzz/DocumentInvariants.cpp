/*
 * Rebuilds the documents that follow from one run and aborts the process at the first property
 * that does not hold, which a fuzzer records as a crash. The entry point at the end checks the
 * interaction diagram for any state, the bar schedule once there is an arrangement, and the
 * memorial and the DXF drawing only when the status is "Ok". Each check takes the run by const
 * reference, builds its document afresh and walks it, so nothing is carried from one call to the
 * next. Numbers are tested directly; texts are searched for non-finite values after the engineer's
 * own words are taken out.
 */
#include "fuzz/DocumentInvariants.h"

#include "fuzz/Invariants.h"
#include "report/CadDrawing.h"
#include "report/DxfWriter.h"
#include "report/Memorial.h"
#include "report/MemorialChecks.h"
#include "report/MemorialWording.h"
#include "report/NominalMasses.h"
#include "report/RunLog.h"
#include "run/InteractionDiagram.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

namespace {
// Ends in abort() and not in an exception, so no handler can swallow the failure. The flush comes
// first because abort() need not flush open streams.
[[noreturn]] void broken(const std::string& what) {
    std::fprintf(stderr, "\n*** document invariant broken: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

// Does not return when `holds` is false, so later code may rely on the condition: checkSchedule
// indexes rows[0] again long after its check for an empty schedule.
void require(bool holds, const std::string& what) {
    if (!holds) broken(what);
}

void requireFinite(double v, const std::string& what) {
    require(std::isfinite(v), what + " is not finite");
}

// Agreement of two sums of the same terms added in another order.
bool near(double a, double b) {
    // The tolerance is relative above 1 and absolute below it: sums near 2000 may differ by 2e-6,
    // sums near 0.01 by 1e-9. A NaN on either side compares false and so counts as disagreement.
    return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

// A text of a document without the engineer's own quoted words (a unit name
// or an identification from the file may be anything).
void requireFiniteText(const std::string& where, std::string t) {
    // Each pass removes at least one quote mark, so the loop ends. `t` is a copy, so the caller's
    // text stays whole, while the message of a failure shows what was left after the removal.
    for (size_t open; (open = t.find('"')) != std::string::npos;) {
        const size_t close = t.find('"', open + 1);
        // A quote mark without a partner takes the rest of the text with it.
        t.erase(open, close == std::string::npos ? std::string::npos : close - open + 1);
    }
    require(!showsNonFinite(t), where + " shows \"" + t + "\"");
}

// Runs for every arrangement, also when the status is not "Ok". The marks, the nominal masses and
// the lap are checked either way; finite cells, totals and texts are demanded only of an "Ok" run.
void checkSchedule(const RunContext& r, const ScheduleOptions& options) {
    const DesignState& s = r.s;
    const BarSchedule b = barSchedule(s, options);
    const bool ok = r.form.status.text == "Ok";
    require(!b.rows.empty() && b.rows[0].mark == "N1", "the schedule does not start with N1");
    double total = 0;
    for (const ScheduleRow& row : b.rows) {
        const std::string at = "schedule row " + row.mark;
        if (ok) {
            for (double v : {row.count, row.unitLength_cm, row.totalLength_m, row.mass_kg})
                requireFinite(v, at);
            require(row.count >= 0 && row.unitLength_cm >= 0, at + " is negative");
        }
        // Compared exactly: the row must carry the very value the function returns for its
        // diameter, not one rounded or recomputed.
        require(row.massPerMetre_kgm == nominalMassPerMetre_kgm(row.diameter_mm),
                at + " does not weigh with NBR 7480");
        // The guard matters only when the status is not "Ok", since an "Ok" row has already been
        // required to be finite. For example, 12 m at 0.5 kg/m must give 6 kg.
        if (std::isfinite(row.mass_kg))
            require(near(row.mass_kg, row.totalLength_m * row.massPerMetre_kgm),
                    at + ": mass is not length x mass per metre");
        total += row.mass_kg;
    }
    // One NaN row would spoil the running total, so the sum is compared only where each mass is
    // known to be finite.
    if (ok) require(near(total, b.total_kg), "the schedule total is not the sum of its rows");
    double summary = 0;
    for (const ScheduleSummaryRow& g : b.summary) summary += g.mass_kg;
    if (ok) require(near(summary, b.total_kg), "the summary does not add up to the total");

    // The lap of N1: rounded up to whole centimetres, never shorter than
    // computed, and the only length N1 has beyond the column's.
    double lap_cm = 0;
    // Without a lap `lap_cm` stays 0, and N1 must then be exactly as long as the column.
    if (b.lapIncluded) {
        const LapSplice& l = b.lap;
        if (l.kind == LapKind::Tension || l.kind == LapKind::Compression) {
            requireFinite(l.l0Exact_cm, "the lap of N1");
            // These three conditions together mean a ceiling: 43.2 must become 44, while an exact
            // 43 must stay 43, because 44 - 43 is not below 1.
            require(l.length_cm >= l.l0Exact_cm && l.length_cm - l.l0Exact_cm < 1 &&
                        l.length_cm == std::floor(l.length_cm),
                    "the lap of N1 is not its length rounded up");
            require(l.l0Exact_cm >= l.l0Min_cm && l.lbNec_cm >= l.lbNecMin_cm,
                    "the lap of N1 is under its minimum");
            // The bar diameter is held in centimetres and the limit in millimetres, hence the
            // factor of 10.
            require(10 * s.det.BarDiameter <= kLargestLappedBar_mm, "a lap above 32 mm");
        } else {
            // Any other kind of lap may be listed, but must add nothing to N1.
            require(l.length_cm == 0, "a lap length without a lap");
        }
        lap_cm = l.length_cm;
    }
    if (ok) {
        // An exact comparison: a column of 300 with a lap of 44 must give 344. The schedule has to
        // form its sum so that it yields this same double.
        require(b.rows[0].unitLength_cm == s.in.Length + lap_cm,
                "N1 is not the column length and its lap");
        requireFinite(b.concreteVolume_m3, "the concrete volume");
        requireFinite(b.steelRate_kgm3, "the steel rate");
        // Only quoted words are left out of these cells. The typed texts are not removed here, as
        // they are for the memorial and the diagram.
        for (const auto& rows : {scheduleRowTexts(b, r.num), scheduleSummaryTexts(b, r.num)})
            for (const auto& cells : rows)
                for (const std::string& c : cells) requireFiniteText("a schedule cell", c);
        requireFiniteText("the schedule's notes", scheduleMassNote(b, r.num) +
                                                      scheduleRunWeightLine(b, r.num) +
                                                      scheduleLapLine(b, r.num));
    }
}

// The texts the engineer typed or the file brought, which the report echoes
// as they are ("Md (digitado: 10000 KN.cm)"): his words, not the program's
// numbers.
std::vector<std::string> typedTexts(const FormState& f) {
    // A form field that the memorial or the diagram echoes unquoted must be listed here; otherwise
    // a typed text that reads as a non-finite number would be taken for the program's own and
    // abort the run.
    std::vector<std::string> t{f.length.text,
                               f.base.text,
                               f.height.text,
                               f.baseStep.text,
                               f.heightStep.text,
                               f.barsAlongBase.text,
                               f.barsAlongHeight.text,
                               f.dPrime.text,
                               f.nd.text,
                               f.md.text,
                               f.fck.text,
                               f.es.text,
                               f.gammaC.text,
                               f.gammaS.text,
                               f.scale.text,
                               f.steelClass,
                               f.exposureClass,
                               f.presetStirrupDiameter,
                               f.forceUnit,
                               f.momentUnit,
                               f.fckUnit,
                               f.esUnit,
                               f.otherValues.precision.text,
                               f.otherValues.largestAggregate.text,
                               f.otherValues.largestStirrup,
                               f.otherValues.largestBar,
                               f.secondOrder.le.text,
                               f.secondOrder.leBase.text,
                               f.secondOrder.m1dA.text,
                               f.secondOrder.m1dB.text,
                               f.identification.obra,
                               f.identification.pilar,
                               f.identification.pavimento,
                               f.identification.art,
                               f.combinations.firstName,
                               f.combinations.firstMdBase};
    for (const CombinationRow& c : f.combinations.more)
        t.insert(t.end(), {c.name, c.nd, c.md, c.mdBase});
    // The memorial echoes them in its own style too ("9.5" as "9,5", "KN" as "kN").
    for (size_t i = 0, n = t.size(); i < n; ++i)
        for (const std::string& styled : {withDecimalComma(t[i]), memorialText(t[i])})
            if (styled != t[i]) t.push_back(styled);
    // Empty texts must go: one would match at every position, and withoutTyped would insert marks
    // without end.
    std::erase_if(t, [](const std::string& x) { return x.empty(); });
    // Longest first, so that a text inside another goes with it.
    std::sort(t.begin(), t.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
    return t;
}

// A position past the end is no letter, so the end of a text counts as the edge of a word. Bytes
// from 0x80 up count as letters, which covers accented letters in UTF-8 without decoding them.
// Digits do not count, so a typed "5" is also taken out of "250".
bool letterAt(const std::string& text, size_t at) {
    if (at >= text.size()) return false;
    // Plain char may be signed; without the conversion the bytes of an accented letter would be
    // negative and fail the test against 0x80.
    const unsigned char c = text[at];
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80;
}

// Only where the typed text stands as a word of its own: a typed "o" is no
// reason to read "não informado" as "nã infrmad".
std::string withoutTyped(std::string text, const std::vector<std::string>& typed) {
    for (const std::string& t : typed)
        // A mark that is no letter, so no word is joined, and the search goes
        // on after it (a typed blank would otherwise be found for ever).
        for (size_t at = 0; (at = text.find(t, at)) != std::string::npos; ++at) {
            // Each side is tested only where the typed text itself has a letter there. A typed
            // "inf" stays in "informado", since "f" is followed by "o", but goes from "inf kN"; a
            // typed "9,5" goes from "9,5cm" too. After a match inside a word the search resumes
            // one byte further on.
            const bool inWord = (letterAt(t, 0) && at > 0 && letterAt(text, at - 1)) ||
                                (letterAt(t, t.size() - 1) && letterAt(text, at + t.size()));
            if (!inWord) text.replace(at, t.size(), "\x01");
        }
    return text;
}

void checkMemorial(const RunContext& r, const ScheduleOptions& options) {
    const std::vector<std::string> typed = typedTexts(r.form);
    // The typed texts are removed first and the quoted parts after them, inside requireFiniteText.
    const auto check = [&](const std::string& where, const std::string& text) {
        requireFiniteText(where, withoutTyped(text, typed));
    };
    RunLog log;
    MemorialInput in(r.s, r.form, log);
    // A fixed stamp instead of the clock, so the text does not depend on when the input is run.
    in.dateTime = "01/01/2024 00:00";
    in.num = r.num;
    in.check = independentCheckValuesOf(r.s);
    in.secondOrder = secondOrderValuesOf(r.s, r.form, r.num);
    in.schedule = options;
    const MemorialDocument doc = buildMemorial(in);
    require(!doc.sections.empty(), "a report without sections");
    for (const MemorialSection& sec : doc.sections) {
        check("a report title", sec.title);
        for (const MemorialBlock& block : sec.blocks) {
            // Blocks other than paragraphs and tables are passed over; a new kind of block needs a
            // branch of its own here.
            if (const auto* p = std::get_if<MemorialParagraph>(&block)) {
                check("a report paragraph", p->text);
            } else if (const auto* t = std::get_if<MemorialTable>(&block)) {
                const std::string where = "report table \"" + t->caption + "\"";
                check(where, t->note);
                for (const auto& row : t->rows) {
                    // Under three headers, rows of up to three cells pass and a row of four
                    // aborts. The test for a single cell matters only for a table without headers.
                    require(row.size() == 1 || row.size() <= t->headers.size(),
                            where + " has a row wider than its header");
                    for (const std::string& c : row) check(where, c);
                }
            }
        }
    }
}

// The drawing's own numbers are finite (the writer would write a 0 for
// any other), and the DXF reads back as pairs of a group code and a value,
// one section after another, an entity for each element of the drawing.
void checkDxf(const RunContext& r) {
    const CadDrawing d = columnCadDrawing(r.s, r.num);
    for (const CadLine& l : d.lines)
        for (double v : {l.x1, l.y1, l.x2, l.y2}) requireFinite(v, "a CAD line");
    for (const CadCircle& c : d.circles)
        for (double v : {c.cx, c.cy, c.r}) requireFinite(v, "a CAD circle");
    for (const CadArc& a : d.arcs)
        for (double v : {a.cx, a.cy, a.r, a.start_deg, a.end_deg}) requireFinite(v, "a CAD arc");
    for (const CadText& t : d.texts) {
        for (double v : {t.x, t.y, t.height}) requireFinite(v, "a CAD text");
        requireFiniteText("a CAD text", t.text);
    }

    const std::string dxf = dxfOf(d);
    std::vector<std::string> lines;
    for (size_t start = 0; start < dxf.size();) {
        const size_t end = dxf.find("\r\n", start);
        // Must come before `start` is moved: npos + 2 wraps round to 1, and the loop would read
        // the same text again and again. The last line needs its CR LF as well.
        require(end != std::string::npos, "a DXF line without CR LF");
        lines.push_back(dxf.substr(start, end - start));
        start = end + 2;
    }
    // An even count is what lets the loop below read lines[i + 1] without a bounds check.
    require(lines.size() % 2 == 0, "a DXF group code without its value");
    require(lines.size() >= 4 && lines[0] == "0" && lines[1] == "SECTION", "the DXF start");
    require(lines[lines.size() - 2] == "0" && lines.back() == "EOF", "the DXF end");
    size_t entities[4] = {0, 0, 0, 0};
    bool inEntities = false;
    for (size_t i = 0; i < lines.size(); i += 2) {
        int code = -1;
        // from_chars skips no blanks and the whole line must be consumed, so a code padded as "
        // 0" or "10 " is refused.
        const auto [p, ec] =
            std::from_chars(lines[i].data(), lines[i].data() + lines[i].size(), code);
        require(ec == std::errc() && p == lines[i].data() + lines[i].size(),
                "DXF group code \"" + lines[i] + "\"");
        const std::string& value = lines[i + 1];
        // DXF group codes 10 to 59 carry floating-point values. A decimal comma fails because
        // parsing of "1,5" stops after the 1; "inf" and "nan" do parse, so isfinite is needed as
        // well.
        if (code >= 10 && code <= 59) {
            double v = 0;
            const auto [q, e2] = std::from_chars(value.data(), value.data() + value.size(), v);
            require(e2 == std::errc() && q == value.data() + value.size() && std::isfinite(v),
                    "DXF number \"" + value + "\" of code " + lines[i]);
        }
        // Counting starts at the section's name and stops at its ENDSEC, so a LINE in another
        // section does not count.
        if (code == 2 && (value == "ENTITIES")) inEntities = true;
        if (code == 0 && value == "ENDSEC") inEntities = false;
        if (code == 0 && inEntities) {
            const char* kinds[4] = {"LINE", "CIRCLE", "ARC", "TEXT"};
            // The order of `kinds` must match the order of the comparisons after the loop. An
            // entity of another kind is ignored, not refused.
            for (int k = 0; k < 4; ++k) entities[k] += value == kinds[k];
        }
    }
    require(entities[0] == d.lines.size() && entities[1] == d.circles.size() &&
                entities[2] == d.arcs.size() && entities[3] == d.texts.size(),
            "the DXF entities are not the drawing's");
}

void checkDiagram(const RunContext& r) {
    const std::vector<std::string> typed = typedTexts(r.form);
    const InteractionDiagram g = interactionDiagramOf(r.s, r.num);
    // Being unavailable is a valid result as long as a reason is given; there is then nothing more
    // to check.
    if (!g.available) {
        require(!g.message.empty(), "an unavailable diagram without a reason");
        return;
    }
    for (const DiagramAxis* axis : {&g.m, &g.n}) {
        requireFinite(axis->min, "a diagram axis");
        requireFinite(axis->max, "a diagram axis");
        // Strict, so an axis whose ends coincide fails too.
        require(axis->min < axis->max, "an empty diagram axis");
        for (const DiagramTick& t : axis->ticks) {
            // Both ends belong to the axis, with no tolerance: on an axis from 0 to 500 a tick at
            // 500 passes, and one a rounding error above it aborts.
            require(t.value >= axis->min && t.value <= axis->max, "a tick outside its axis");
            requireFiniteText("a diagram tick", t.text);
        }
    }
    for (const DiagramCurve& c : g.curves) {
        require(c.points.size() >= 2, "a diagram curve of fewer than two points");
        for (const DiagramPoint& p : c.points) {
            requireFinite(p.m, "a diagram curve");
            requireFinite(p.n, "a diagram curve");
        }
    }
    for (const DiagramMarker& m : g.markers) {
        requireFinite(m.at.m, "a diagram marker");
        requireFinite(m.at.n, "a diagram marker");
        requireFiniteText("a diagram label", withoutTyped(m.label, typed));
    }
    // The verdict names the governing combination, as the engineer named it.
    requireFiniteText("the diagram verdict", withoutTyped(g.verdict, typed));
}
} // namespace

// The order goes from what holds for any run to what needs a complete one, and each early return
// guards the checks after it.
void checkDocuments(const RunContext& r, const ScheduleOptions& options) {
    checkDiagram(r);
    // checkSchedule demands a first row N1, so a state without an arrangement must not reach it.
    if (!hasArrangement(r.s)) return;
    checkSchedule(r, options);
    // The memorial and DXF checks make no allowance for non-finite numbers, unlike checkSchedule,
    // which tests this same status text itself.
    if (r.form.status.text != "Ok") return;
    checkMemorial(r, options);
    checkDxf(r);
}
