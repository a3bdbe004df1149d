#pragma once
// The bench of the detailing rules: the one harness with the design state as
// the calculation leaves it before the detailing, and the channels a pass
// gives the rules.
#include "detailing/Catalogue.h"
#include "detailing/PassOutcome.h"
#include "detailing/Telling.h"
#include "model/Dialogs.h"
#include "model/Flags.h"
#include "run/CalculationRun.h"
#include "run/DetailingDialogs.h"
#include "run/ReadInputs.h"
#include "support/Column.h"

#include <deque>
#include <string>
#include <vector>

struct Bench : ColumnRun {
    // A 20 x 50 column of 300 cm with 2 x 4 bars of 12.5 mm, CA-50, d' 4.125,
    // 5 mm stirrups every 15 cm, as the calculation leaves it before the
    // detailing; each test changes what it examines.
    Bench() : ColumnRun(Column().decimals(kPoint)) {
        loadBarCatalogue(s.det);
        s.det.MaxBarIndex = 11;
        s.det.MaxStirrupIndex = 4;
        s.in.Base = 20;
        s.in.Height = 50;
        s.in.Length = 300;
        s.in.BarsOnBase = 2;
        s.in.BarsOnHeight = 4;
        s.in.DPrime = 4.125;
        s.in.Nd = 40000;
        s.in.MaxAggregate = 1;
        s.der.Ac = 1000;
        s.der.GammaN = 1;
        s.der.Fyk = 5000;
        s.der.Fyd = 5000 / 1.15;
        s.lay.TotalBars = 8;
        s.det.SmallerDimension = 20;
        s.run.ErrorFlag = Flag::No;
        setBar(5);
        s.det.StirrupDiameter = 0.5;
        s.det.StirrupMass = 0.16;
        s.det.StirrupSpacing = 15;
        s.in.choices = readChoices(f);
    }
    void setBar(int i) { useBar(s, i); }
    void setComma() {
        r.num = kComma;
        told.num = kComma;
    }
    // The design state of a rule, with the choices read from the controls as
    // the calculation reads them.
    DesignState& ready() {
        s.in.choices = readChoices(f);
        return s;
    }

    // What a calculation gives the rules: the messages shown in the scripted
    // dialogs as the run shows them (the error flag raised), the questions
    // put there; a search candidate tells nobody.
    RunRuleMessages messages{r};
    RunQuestions questions{r};
    Telling told{&messages, kPoint};
    Telling silent{nullptr, kPoint};
    PassKind pass = PassKind::First;
};
