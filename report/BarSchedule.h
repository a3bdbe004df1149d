#pragma once
// The bar schedule ("Lista de ferros") of the arrangement a run produced:
// one row per position as the sketch marks them, the summary by steel and
// diameter with the nominal masses of NBR 7480 by which steel is ordered, the
// concrete volume and the steel rate. Lengths as the steel weight takes them
// (a stirrup is its outline plus both hooks, a tie crosses the stirrup and
// takes its hooks and the bar diameter rounded to whole centimetres), except
// that a bar N1 takes the lap splice to the column above when the engineer
// includes it. No anchorage is added; losses only in their own column.
//
// The options change no result of the calculation: the window's "Aço (Kg)"
// stays the run's weight with the catalogue of the calculation, and the
// schedule says why its total differs.
#include "model/DesignState.h"
#include "model/FormState.h"
#include "model/Numbers.h"
#include "report/LapSplice.h"

#include <string>
#include <vector>

// "Aço dos estribos": the steel of stirrups and ties when "Mesmo tipo de aço"
// is off (5 mm exists only as CA-60).
enum class StirrupSteel { CA60, CA50 };

struct ScheduleOptions {
    StirrupSteel stirrupSteel = StirrupSteel::CA60;
    bool lap = true;         // "Incluir emenda por traspasse"
    bool withLosses = false; // the column "com perdas (+10 %)"
};

// The options as the controls of "Lista de ferros" hold them.
ScheduleOptions scheduleOptionsOf(const BarListForm& f);

struct ScheduleRow {
    std::string mark;         // "N1" bars, "N2" stirrups, "N3"/"N4" ties as the sketch labels them
    std::string steel;        // the summary group: the steel class
    double diameter_mm = 0;   // nominal diameter of the catalogue
    double count = 0;         // pieces; ties: stirrups x ties per level
    double unitLength_cm = 0; // N1: the column length and the lap, when included
    double totalLength_m = 0; // count x unit length, unrounded
    double massPerMetre_kgm = 0; // NBR 7480
    double mass_kg = 0;          // unrounded
    // The mass per metre of the catalogue the calculation weighs with.
    double catalogueMassPerMetre_kgm = 0;
};

struct ScheduleSummaryRow {
    std::string steel;
    double diameter_mm = 0;
    double totalLength_m = 0;
    double massPerMetre_kgm = 0;
    double mass_kg = 0;
};

struct BarSchedule {
    ScheduleOptions options;
    std::vector<ScheduleRow> rows;
    std::vector<ScheduleSummaryRow> summary;
    double total_kg = 0;     // sum of the unrounded masses
    double runWeight_kg = 0; // "Aço (Kg)" of the run: the catalogue, no lap
    double concreteVolume_m3 = 0;
    double steelRate_kgm3 = 0; // 0 without concrete volume
    // The lap of N1 (its kind says whether there is one) when the options
    // include it.
    bool lapIncluded = false;
    LapSplice lap;
};

// Fraction added for cutting and bending losses in the column "com perdas".
inline constexpr double kScheduleLosses = 0.10;
// Length of a commercial bar, cm: a longer piece needs a splice of its own.
inline constexpr double kCommercialBar_cm = 1200;

// Whether the design state holds an arrangement a run drew and showed.
bool hasArrangement(const DesignState& s);

// The governing required steel area the lap is shortened by (As,calc of
// 9.4.2.5), cm²: today the theoretical area of the run.
double requiredSteelArea_cm2(const DesignState& s);
// Whether every bar is compressed at every design point of the run: the
// neutral axis at or below the farthest bar layer (zone A).
bool barsAllCompressed(const DesignState& s);

// The schedule of the arrangement in the design state.
BarSchedule barSchedule(const DesignState& s, const ScheduleOptions& options = {});

// Texts of the schedule as the window and the report show them: lengths to
// 0,1 cm in the shortest form ("300", "128,3"), diameters in mm ("12,5"),
// totals and masses as "##0.00".
std::string scheduleLengthText(double length_cm, NumberStyle num);
std::string scheduleDiameterText(double diameter_mm, NumberStyle num);

// The notes under the summary: where the masses per metre come from (and the
// 22,5 mm bar's), the 5 mm bar of CA-50, what the lengths include.
std::string scheduleMassNote(const BarSchedule& b, NumberStyle num);
// The line that states the window's "Aço (Kg)" and why the total differs.
std::string scheduleRunWeightLine(const BarSchedule& b, NumberStyle num);
// The lap of N1 as a sentence: its kind, length and item, or why there is none.
std::string scheduleLapLine(const BarSchedule& b, NumberStyle num);

// Column headers of the positions and of the summary (with the losses
// column when the options ask for it).
std::vector<std::string> scheduleHeaders(const ScheduleOptions& o = {});
std::vector<std::string> scheduleSummaryHeaders(const ScheduleOptions& o = {});
// Rows as text, in the columns of the headers. A row of a single cell is a
// warning that spans the table: it follows a piece longer than a commercial
// bar ("barras comerciais de 12 m: prever emenda").
std::vector<std::vector<std::string>> scheduleRowTexts(const BarSchedule& b, NumberStyle num);
// The summary rows and the total row last.
std::vector<std::vector<std::string>> scheduleSummaryTexts(const BarSchedule& b, NumberStyle num);

// The schedule for a spreadsheet: tab-separated rows, the positions with
// their header row, then the summary with its own and the total, the concrete
// volume and the steel rate, the lap and the window's weight; numbers with
// the given decimal separator and no unit in the cells.
std::string scheduleTabSeparated(const BarSchedule& b, NumberStyle num);
