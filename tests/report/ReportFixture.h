#pragma once
// A whole calculation run of a column, as the window makes it ("&Calcula"),
// with every dialog also recorded for the report: cover questions answered
// "fix" (or "ignore"), "Escolha dos estribos" with nothing selected.
#include "report/RunLog.h"
#include "run/CalculationRun.h"
#include "support/Column.h"

struct RecordedRun : ColumnRun {
    RecordingDialogs recorder{ui};
    // The run's context with the recorder in front of the scripted dialogs.
    RunContext recorded{s, f, recorder, text, r.num};

    explicit RecordedRun(const Column& column = Column(), CoverAnswer cover = CoverAnswer::Fix)
        : ColumnRun(column) {
        ui.coverAnswer = cover;
        calculate(recorded);
    }
};
