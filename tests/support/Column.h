#pragma once
// The one harness of the tests that run the program's core.
//
// Column: a column as the engineer types it into the window, named control by
// control, in the units of the window's lists:
//     Column().base(20).height(50).nd(400, "KN").md(10000, "KN.cm")
// Anything not named keeps the window's initial state (a fresh window with no
// "Padrão.txt": 20 x 50 x 300 cm, 2 x 4 bars, Nd 400 KN, Md 10000 KN.cm, C20,
// CA-50A, d' automatic, the cheapest stirrups, 90° hooks, class II, dc 10 mm).
//
// ColumnRun: the design state, those controls, the scripted dialogs and fixed
// text metrics behind one RunContext; the suites call the program's own
// procedures on `r` (calculate(x.r), runCalculation(x.r), the rules).
#include "model/Numbers.h"
#include "model/TextMeasure.h"
#include "run/ReadInputs.h"
#include "run/RunContext.h"
#include "support/TestDialogs.h"

#include <functional>
#include <string>

class Column {
  public:
    // Dimensões, cm
    Column& length(double cm) { return typed(f_.length, cm); }
    Column& base(double cm) { return typed(f_.base, cm); }
    Column& height(double cm) { return typed(f_.height, cm); }
    // Arranjo: bars on each face along the base and along the height
    Column& bars(int alongBase, int alongHeight) {
        typed(f_.barsAlongBase, alongBase);
        return typed(f_.barsAlongHeight, alongHeight);
    }
    // d' typed (cm): "d' automático" cleared
    Column& dPrime(double cm) {
        f_.setAutomaticDPrime(0);
        return typed(f_.dPrime, cm);
    }
    // Esforços e Resistências, each in a unit of its list
    Column& nd(double value, const char* unit = "KN") {
        f_.forceUnit = unit;
        return typed(f_.nd, value);
    }
    Column& md(double value, const char* unit = "KN.cm") {
        f_.momentUnit = unit;
        return typed(f_.md, value);
    }
    Column& fck(double value, const char* unit = "MPa") {
        f_.fckUnit = unit;
        return typed(f_.fck, value);
    }
    Column& es(double value, const char* unit = "KN/cm2") {
        f_.esUnit = unit;
        return typed(f_.es, value);
    }
    Column& gammaC(double v) { return typed(f_.gammaC, v); }
    Column& gammaS(double v) { return typed(f_.gammaS, v); }
    Column& steel(const char* label) { // "Aço CA-60B"
        f_.steelClass = label;
        return *this;
    }
    // Estribos
    Column& presetStirrup(const char* label) { // "6.3 mm (1/4'')"
        f_.setStirrupPreset(true);
        f_.presetStirrupDiameter = label;
        return *this;
    }
    Column& manualStirrup() {
        f_.setStirrupManual(true);
        return *this;
    }
    Column& sameSteel() {
        f_.setSameSteel(1);
        return *this;
    }
    Column& hooks45() {
        f_.setHook45(true);
        return *this;
    }
    // Cobrimento
    Column& exposure(const char* cls) { // "I" .. "IV"
        f_.exposureClass = cls;
        return *this;
    }
    Column& strictTolerance() { // "dc = 5mm (controle &rígido)"
        f_.setCoverTolerance5mm(true);
        return *this;
    }
    // "Outros valores"
    Column& largestBar(const char* label) { // "16 mm (5/8'')"
        f_.otherValues.largestBar = label;
        return *this;
    }
    Column& largestStirrup(const char* label) {
        f_.otherValues.largestStirrup = label;
        return *this;
    }
    // "Efeitos de 2ª ordem": "Verificar efeitos de 2ª ordem" ticked
    Column& secondOrder() {
        f_.secondOrder.verify.value = 1;
        return *this;
    }
    // The decimal separator of the shown numbers: the comma of a Portuguese
    // locale unless kPoint is given.
    Column& decimals(NumberStyle num) {
        num_ = num;
        return *this;
    }
    // Any other control, or a text no number writes ("1.234,5", "-").
    Column& with(const std::function<void(FormState&)>& edit) {
        if (edit) edit(f_);
        return *this;
    }

    const FormState& form() const { return f_; }
    NumberStyle numberStyle() const { return num_; }

  private:
    Column& typed(TextBox& box, double value) {
        box.text = formatGeneral(value, kPoint);
        return *this;
    }
    FormState f_;
    NumberStyle num_ = kComma;
};

struct ColumnRun {
    DesignState s;
    FormState f;
    TestDialogs ui;
    FixedTextMeasure text;
    RunContext r;

    explicit ColumnRun(const Column& c = Column())
        : f(c.form()), r{s, f, ui, text, c.numberStyle()} {
        ui.watch = &f;
    }
    // The context refers to the members: a run is never copied.
    ColumnRun(const ColumnRun&) = delete;
    ColumnRun& operator=(const ColumnRun&) = delete;

    // The context of a single rule, with the choices read from the controls
    // as the calculation reads them.
    RunContext& ready() {
        s.in.choices = readChoices(f);
        return r;
    }
};
