#pragma once
// The bar schedule ("Lista de ferros") of the arrangement a run produced:
// one row per position as the sketch marks them, the summary by steel and
// diameter with the catalogue's mass per metre, the concrete volume and the
// steel rate. Lengths as the steel weight takes them: a bar runs the column
// length, a stirrup is its outline plus both hooks, a tie crosses the stirrup
// and takes its hooks and the bar diameter rounded to whole centimetres; no
// lap splice, anchorage or allowance for losses is added.
#include "model/DesignState.h"
#include "model/Numbers.h"

#include <string>
#include <vector>

struct ScheduleRow {
    std::string mark;       // "N1" bars, "N2" stirrups, "N3"/"N4" ties as the sketch labels them
    std::string steel;      // the summary group: steel class, or the stirrups' unknown steel
    double diameter_mm = 0; // nominal diameter of the catalogue
    double count = 0;       // pieces; ties: stirrups x ties per level
    double unitLength_cm = 0;
    double totalLength_m = 0;    // count x unit length, unrounded
    double massPerMetre_kgm = 0; // the catalogue's table, as the steel weight uses it
    double mass_kg = 0;          // unrounded
};

struct ScheduleSummaryRow {
    std::string steel;
    double diameter_mm = 0;
    double totalLength_m = 0;
    double massPerMetre_kgm = 0;
    double mass_kg = 0;
};

struct BarSchedule {
    std::vector<ScheduleRow> rows;
    std::vector<ScheduleSummaryRow> summary;
    double total_kg = 0; // sum of the unrounded masses: shown as "##0.00" it is "Aço (Kg)"
    double concreteVolume_m3 = 0;
    double steelRate_kgm3 = 0; // 0 without concrete volume
};

// The group of stirrups and ties whose steel the engineer did not tie to the
// bars' class ("Mesmo tipo de aço" cleared).
extern const std::string kUnknownStirrupSteel;

// Whether the design state holds an arrangement a run drew and showed.
bool hasArrangement(const DesignState& s);

// The schedule of the arrangement in the design state.
BarSchedule barSchedule(const DesignState& s);

// Texts of the schedule as the window and the report show them: lengths to
// 0,1 cm in the shortest form ("300", "128,3"), diameters in mm ("12,5"),
// totals and masses as "##0.00".
std::string scheduleLengthText(double length_cm, NumberStyle num);
std::string scheduleDiameterText(double diameter_mm, NumberStyle num);

// The note under the summary: where the masses per metre come from.
extern const std::string kScheduleMassNote;

// Column headers of the positions and of the summary.
std::vector<std::string> scheduleHeaders();
std::vector<std::string> scheduleSummaryHeaders();
// Rows as text, in the columns of the headers.
std::vector<std::vector<std::string>> scheduleRowTexts(const BarSchedule& b, NumberStyle num);
std::vector<std::vector<std::string>> scheduleSummaryTexts(const BarSchedule& b, NumberStyle num);

// The schedule for a spreadsheet: tab-separated rows, the positions with
// their header row, then the summary with its own, the total, the concrete
// volume and the steel rate; numbers with the given decimal separator and no
// unit in the cells.
std::string scheduleTabSeparated(const BarSchedule& b, NumberStyle num);
