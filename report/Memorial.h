#pragma once
// The calculation report ("Memorial de cálculo") as a document model: a
// header, then numbered sections of paragraphs, ruled tables and figures, in
// Brazilian Portuguese with the decimal separator given. Built from the state
// of the last run that produced an arrangement, never from the controls; a
// painter in ui/ lays it out on A4 pages for the PDF and the printer.
#include "model/DesignState.h"
#include "model/FormState.h"
#include "model/Numbers.h"
#include "report/BarSchedule.h"
#include "report/RunLog.h"

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// The program as the report names it, with the project's version.
std::string programNameAndVersion();

struct Identification {
    std::string obra, pilar, pavimento; // kept with the inputs
    std::string responsavel, crea;      // kept in the program's settings
    std::string art;                    // kept with the inputs: one per contract
};

// The independent capacity check of the arrangement, when the run made it:
// MRd at γn·Nd, the utilization and the N–M curve with the design point.
struct IndependentCheckValues {
    double nd_kgf = 0, md_kgfcm = 0; // design point, with γn
    double mrd_kgfcm = 0;
    double eta = 0;  // |Md| / MRd, or the axial ratio in the axial case
    double etaN = 0; // Nd / NRd,max
    double nrdMax_kgf = 0, nrdMin_kgf = 0;
    bool axialCase = false;
    std::vector<std::pair<double, double>> curve; // (N kgf, M kgf·cm), closed
};

// The advisory second-order check, when the engineer turned it on: its ν
// (with fcd, not 0,85 fcd) and the rows and notices it reports.
struct SecondOrderValues {
    std::optional<double> nu; // Nd / (Ac fcd), when the check had a value
    struct Row {
        std::string quantity, symbol, value, unit, item;
    };
    std::vector<Row> rows;
    std::vector<std::pair<std::string, std::string>> notices; // text, item
};

struct MemorialInput {
    MemorialInput(const DesignState& s, const FormState& f, const RunLog& l)
        : state(s), form(f), log(l) {}
    const DesignState& state; // after the run
    const FormState& form;    // the controls as the run read them
    const RunLog& log;        // the dialogs of the run
    Identification id;
    std::string inputFileName; // empty: "sem arquivo"
    std::string dateTime;      // as printed, "12/03/2024 14:05"
    bool outdated = false;     // the inputs changed since the run
    // The window's decimal separator; the memorial writes the comma
    // whatever it is.
    NumberStyle num = kComma;
    std::optional<IndependentCheckValues> check;
    std::optional<SecondOrderValues> secondOrder;
    // The options of "Lista de ferros" when the report is made.
    ScheduleOptions schedule;
};

enum class CellAlign { Left, Right, Centre };

struct MemorialParagraph {
    std::string text;
};

// A table with a ruled header row; widths are relative; a row marked
// emphasised is a total or a verdict that must stand out.
struct MemorialTable {
    std::string caption; // "Tabela n - ..." is added by the painter's numbering
    std::vector<std::string> headers;
    std::vector<double> widths;
    std::vector<CellAlign> align;
    std::vector<std::vector<std::string>> rows;
    std::vector<bool> emphasised; // per row, may be shorter than rows
    std::string note;             // under the table
};

enum class MemorialFigureKind { CadDrawing, InteractionDiagram, MomentDiagram };

// A vector figure painted by the program's painters; the CAD drawing of the
// section is drawn at the largest plot scale that fits, which the caption
// states.
struct MemorialFigure {
    MemorialFigureKind kind = MemorialFigureKind::CadDrawing;
    std::string caption;
};

// The verdict of the first page, in large type, with every item the design
// does not meet and every notice of the run.
struct MemorialVerdict {
    bool meets = false;               // "ATENDE" / "NÃO ATENDE"
    std::vector<std::string> unmet;   // one line each
    std::vector<std::string> notices; // one line each
};

// Where the engineer signs: place and date to fill in, the name, the CREA
// and the ART number.
struct MemorialSignature {
    std::string nome, crea, art; // "não informado" when empty
};

using MemorialBlock = std::variant<MemorialParagraph, MemorialTable, MemorialFigure,
                                   MemorialVerdict, MemorialSignature>;

struct MemorialSection {
    std::string title; // "1. Dados"
    std::vector<MemorialBlock> blocks;
};

struct MemorialHeader {
    std::string program;   // "Ortelan Zureva 1.0"
    std::string title;     // "Memorial de cálculo"
    std::string subtitle;  // what is designed
    std::string inputFile; // the name, or "sem arquivo"
    std::string dateTime;
    Identification id;
    bool outdated = false;
};

struct MemorialDocument {
    MemorialHeader header;
    std::vector<MemorialSection> sections;
    std::optional<IndependentCheckValues> check; // for the figure of the N–M diagram
    ScheduleOptions schedule; // for the marks of the section figure, as the bar list has them
};

// The warning every page of an outdated report carries, and its short form
// for a drawing.
extern const std::string kOutdatedResults;
extern const std::string kOutdatedMark;

MemorialDocument buildMemorial(const MemorialInput& in);

// The standard drawing scales, 1:n, largest drawing first.
inline constexpr int kDrawingScales[] = {5, 10, 20, 25, 50};

// The NBR 7480 nominal area of a bar, cm², of its nominal diameter in cm.
double nominalBarArea_cm2(double diameter_cm);
// "escala 1:10", or the note of a figure that no standard scale fits.
std::string drawingScaleStatement(int denominator);
