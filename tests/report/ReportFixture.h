#pragma once
// A whole calculation run from the controls, as the window makes it: cover
// questions answered "fix" (or "ignore"), "Escolha dos estribos" with
// nothing selected; every dialog recorded for the report.
#include "model/Dialogs.h"
#include "model/RunContext.h"
#include "report/RunLog.h"
#include "run/CalculationRun.h"
#include "support/TestDialogs.h"

#include <functional>
#include <string>

struct ReportRun {
    DesignState s;
    FormState f;
    TestDialogs ui;
    RecordingDialogs recorder{ui};
    FixedTextMeasure tm;
    RunContext r{s, f, recorder, tm, kComma};

    // The window's controls, changed by the case, then "&Calcula".
    explicit ReportRun(const std::function<void(FormState&)>& edit = {},
                       CoverAnswer cover = CoverAnswer::Fix) {
        ui.coverAnswer = cover;
        if (edit) edit(f);
        calculate(r);
    }
    // The context refers to the members: a run is never copied.
    ReportRun(const ReportRun&) = delete;
    ReportRun& operator=(const ReportRun&) = delete;
};
