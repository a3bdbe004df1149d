/*
 * Turns the texts and ticks of the form into the numeric inputs of a run. readInputs corrects side
 * lengths and bar counts in the boxes first and reads them afterwards, so the window and the
 * calculation hold the same geometry. Unit conversion passes through one shared pair, UnitName and
 * UnitFactor: a unit is stored, applyUnitFactor is called, and the factor holds until the next
 * unit is applied, which fixes the order of the reads. DPrime is not set there; settleDPrime gives
 * it for each pass, and showFixedDPrime writes it back to the box.
 */
#include "run/ReadInputs.h"

#include "model/Combinations.h"
#include "model/Flags.h"
#include "model/Sketch.h"
#include "model/Units.h"
#include "model/Vocabulary.h"
#include "run/Messages.h"
#include "run/OtherValues.h"

#include <cmath>

namespace {
constexpr double kMinDimension_cm = 12; // smallest section side the rules accept
constexpr double kMinBarGap_cm = 5;     // centre distance between bars on a face
constexpr double kDrawMargin_twips = 20;
const std::string kFckItem = "Item 8.2.1 do Projeto de revisão da NB1 / 2001";

// Gives a plain double and so cannot report a text that is no number; where that difference
// matters, optionalNumber is used.
double num(const TextBox& b) {
    return readNumber(b.text);
}

bool blank(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
}

// An empty box is an empty value; a text that is no number is named, with
// the decimal point the boxes use, and gives no value.
std::optional<double> optionalNumber(const TextBox& box, const char* name, double factor,
                                     std::vector<std::string>& unreadable) {
    // Tested before the parse, so that a box left empty on purpose is not listed as unreadable.
    // Only spaces and tabs count as empty.
    if (blank(box.text)) return std::nullopt;
    if (const std::optional<double> v = readExactNumber(box.text)) return *v * factor;
    unreadable.push_back(std::string(name) + " = \"" + box.text +
                         "\" não é um número (o separador decimal é o ponto): os efeitos de 2ª "
                         "ordem não foram verificados.");
    return std::nullopt;
}
} // namespace

void readCombinations(Inputs& in, const FormState& f) {
    // The first row is used without a size test, so combinationRows has to give at least one. Its
    // Nd and Md are not read here, because readInputs takes them from the main boxes.
    const std::vector<CombinationRow> rows = combinationRows(f);
    in.FirstCombinationName = combinationName(rows[0], 1);
    in.MdBase = readNumber(rows[0].mdBase) * in.MomentUnitFactor;
    // Emptied first, so reading the form again replaces the rows and does not append to them.
    in.MoreCombinations.clear();
    for (std::size_t i = 1; i < rows.size(); ++i)
        in.MoreCombinations.push_back({combinationName(rows[i], int(i) + 1),
                                       readNumber(rows[i].nd) * in.ForceUnitFactor,
                                       readNumber(rows[i].md) * in.MomentUnitFactor,
                                       readNumber(rows[i].mdBase) * in.MomentUnitFactor});
}

SecondOrderInputs readSecondOrderInputs(const FormState& f, double momentUnitFactor) {
    const SecondOrderForm& g = f.secondOrder;
    SecondOrderInputs s;
    s.Enabled = g.verify.value == 1;
    // The lengths pass with factor 1 because they stay in cm. The order of these four calls is the
    // order of the sentences in Unreadable.
    s.Le = optionalNumber(g.le, "le", 1, s.Unreadable);
    s.LeBase = optionalNumber(g.leBase, "le na direção da base", 1, s.Unreadable);
    s.M1dA = optionalNumber(g.m1dA, "M1d,A", momentUnitFactor, s.Unreadable);
    s.M1dB = optionalNumber(g.m1dB, "M1d,B", momentUnitFactor, s.Unreadable);
    s.TransverseLoad = g.transverseLoad.value == 1;
    s.Method = g.stiffness.value ? SecondOrderMethod::ApproximateStiffness
                                 : SecondOrderMethod::ApproximateCurvature;
    // Factor and unit name travel with the moments, so that adviseSecondOrder and
    // secondOrderDisplay can turn kgf·cm back into the unit the moments were typed in.
    s.MomentUnitFactor = momentUnitFactor;
    s.MomentUnit = f.momentUnit;
    return s;
}

Choices readChoices(const FormState& f) {
    Choices c;
    c.Steel = findSteelClass(f.steelClass);
    c.Exposure = findExposureClass(f.exposureClass);
    // In cm: 10 mm when ticked, otherwise 5 mm.
    c.ExecutionTolerance = f.coverTolerance10mm.value ? 1 : 0.5;
    // The first ticked option wins; with none ticked, the default of Choices stays. The stirrup
    // mode below works the same way.
    if (f.hook45.value)
        c.Hooks = HookKind::At45;
    else if (f.hook90.value)
        c.Hooks = HookKind::At90;
    if (f.stirrupManual.value)
        c.Stirrups = StirrupMode::Manual;
    else if (f.stirrupPreset.value)
        c.Stirrups = StirrupMode::Preset;
    else if (f.stirrupCheapest.value)
        c.Stirrups = StirrupMode::LeastSteel;
    c.PresetStirrupIndex = stirrupLabelIndex(f.presetStirrupDiameter);
    c.SameSteel = f.sameSteel.value == 1;
    c.AutomaticDPrime = f.automaticDPrime.value == 1;
    c.AutomaticScale = f.automaticScale.value == 1;
    c.MinimumMoment = f.secondOrder.minimumMoment.value == 1;
    return c;
}

void readInputs(RunContext& r) {
    auto& f = r.form;
    auto& in = r.s.in;
    in.choices = readChoices(f);

    // Smallest section side.
    if (num(f.base) < kMinDimension_cm) f.base.text = "12";
    // The box itself is changed, so the bar limits below and in.Height see the corrected side: a
    // typed 8 counts as 12 from here on.
    if (num(f.height) < kMinDimension_cm) f.height.text = "12";

    // Bars that fit on a face with 5 cm between centres; the base count
    // is rounded to the nearest integer, the height count down.
    const double d = num(f.dPrime);
    // A side of 30 with d' = 3 gives (30 - 6) / 5 + 1 = 5.8, which is 6 bars as the base but 5 as
    // the height.
    in.MaxBarsOnBase = toInt16HalfEven((num(f.base) - 2 * d) / kMinBarGap_cm + 1);
    // A small side with a large d' can give less than two: 12 with d' = 5 gives 1.4, rounded to 1
    // and raised to 2.
    if (in.MaxBarsOnBase < 2) in.MaxBarsOnBase = 2;
    in.MaxBarsOnHeight = Int((num(f.height) - 2 * d) / kMinBarGap_cm + 1);
    if (in.MaxBarsOnHeight < 2) in.MaxBarsOnHeight = 2;

    // Counts beyond the limits are cut in the boxes themselves.
    if (num(f.barsAlongBase) > in.MaxBarsOnBase)
        f.barsAlongBase.text = formatGeneral(in.MaxBarsOnBase, kPoint);
    // A second cut, for sides so long that the number of bars that fit is itself above
    // kMaxBarsPerFace.
    if (num(f.barsAlongBase) > kMaxBarsPerFace) f.barsAlongBase.text = "500";
    if (num(f.barsAlongHeight) > in.MaxBarsOnHeight)
        f.barsAlongHeight.text = formatGeneral(in.MaxBarsOnHeight, kPoint);
    if (num(f.barsAlongHeight) > kMaxBarsPerFace) f.barsAlongHeight.text = "500";

    // The geometry of the section and of the arrangement.
    in.BarsOnBase = num(f.barsAlongBase);
    in.BarsOnHeight = toInt16HalfEven(num(f.barsAlongHeight));
    in.Length = num(f.length);
    in.Base = num(f.base);
    in.Height = num(f.height);

    // Drawing scale and origin (twips).
    r.s.drw.DrawScale = num(f.scale);
    r.s.drw.DrawMargin = kDrawMargin_twips;
    r.s.drw.DrawOriginX = kFrameLeft_twips + kDrawMargin_twips;
    r.s.drw.DrawOriginY = kFrameTop_twips + kDrawMargin_twips;

    // Forces and strengths into kgf, kgf·cm and kgf/cm² by the unit boxes.
    in.MaxAggregate = num(f.otherValues.largestAggregate);
    in.UnitName = f.forceUnit;
    applyUnitFactor(r.s);
    in.Nd = num(f.nd) * in.UnitFactor;
    in.ForceUnit = f.forceUnit;
    // Copied now, because applying the moment unit overwrites UnitFactor and readCombinations
    // needs both factors.
    in.ForceUnitFactor = in.UnitFactor;
    in.UnitName = f.momentUnit;
    applyUnitFactor(r.s);
    in.Md = num(f.md) * in.UnitFactor;
    in.MomentUnit = f.momentUnit;
    in.MomentUnitFactor = in.UnitFactor;
    // Has to follow both unit reads above, as it multiplies by ForceUnitFactor and
    // MomentUnitFactor.
    readCombinations(in, f);
    // The end moments of the second-order check are typed in the unit of Md.
    in.SecondOrder = readSecondOrderInputs(f, in.UnitFactor);
    // From here UnitFactor no longer belongs to the moments, so everything typed in the unit of Md
    // must be read above this line.
    in.UnitName = f.fckUnit;
    applyUnitFactor(r.s);
    in.Fck = num(f.fck) * in.UnitFactor;

    // An Fck of zero or past the doubles stops the reading.
    if (!std::isfinite(in.Fck)) {
        // Tested apart from zero, since an infinity or a NaN would pass the comparison below. Both
        // early returns leave Es, the gamma factors, the precision and the largest diameters as
        // they were before this call.
        reportInputMessage(r, "O valor de Fck é grande demais.", "");
        return;
    }
    if (in.Fck == 0) {
        reportInputMessage(r, "Fck deve ser diferente de zero", "");
        return;
    }
    // Concrete classes C20 to C50 (200 to 500 kgf/cm²), limits included.
    r.s.verdict.rules.record(Rule::ConcreteClass, in.Fck >= 200 && in.Fck <= 500, in.Fck, 0);
    // Outside the range the message is given but the reading goes on, unlike the two cases above.
    // Dividing by 10 shows kgf/cm² as MPa: 180 appears as 18.
    if (in.Fck < 200)
        reportInputMessage(r,
                           "Fck = " + formatGeneral(in.Fck / 10, r.num) +
                               " , inferior a 20 Mpa (valor mínimo para pilares).",
                           kFckItem);
    if (in.Fck > 500)
        reportInputMessage(r,
                           "Fck = " + formatGeneral(in.Fck / 10, r.num) +
                               " , maior que 50 Mpa (valor máximo abrangido pela norma).",
                           kFckItem);
    in.UnitName = f.esUnit;
    applyUnitFactor(r.s);
    in.Es = num(f.es) * in.UnitFactor;
    in.GammaC = num(f.gammaC);
    in.GammaS = num(f.gammaS);
    in.Precision = num(f.otherValues.precision);
    readLargestBar(r.s, f);
    readLargestStirrup(r.s, f);
}

namespace {
// Shared by settleDPrime and showFixedDPrime, so the number calculated with and the number
// displayed are rounded alike.
std::string dPrimeBoxText(double dPrime_cm) {
    return formatFixed(dPrime_cm, 5, kPoint);
}
} // namespace

void settleDPrime(RunContext& r, PassKind pass) {
    double& dPrime = r.s.in.DPrime;
    if (r.form.automaticDPrime.value == 1) {
        // A repeated automatic pass matches no branch and so keeps the value already in DPrime,
        // unrounded.
        if (pass == PassKind::First) dPrime = 3.0;
    } else if (pass == PassKind::First) {
        dPrime = num(r.form.dPrime);
    } else if (std::isfinite(dPrime)) {
        // Goes through the box text and back: 3.1234567 becomes 3.12346, the number the box shows.
        // A value that is not finite skips this and stays as it is.
        dPrime = readNumber(dPrimeBoxText(dPrime));
    }
}

void showFixedDPrime(FormState& f, double dPrime_cm) {
    if (std::isfinite(dPrime_cm)) f.dPrime.text = dPrimeBoxText(dPrime_cm);
}
