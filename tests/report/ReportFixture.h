#pragma once
// A whole calculation run from the controls, as the window makes it: cover
// questions answered "fix" (or "ignore"), "Escolha dos estribos" with
// nothing selected; every dialog recorded for the report.
#include "report/RunLog.h"
#include "run/CalculationRun.h"
#include "state/Dialogs.h"
#include "state/RunContext.h"

#include <functional>
#include <string>

struct FixDialogs : Dialogs {
    int messages = 0;
    CoverAnswer cover = CoverAnswer::Fix;
    void showMessage(const std::string&, const std::string&) override { ++messages; }
    CoverAnswer askCover(const CoverQuestion&) override { return cover; }
    int askStirrup(const StirrupQuestion&) override { return -1; }
    void beep() override {}
};

struct ReportRun {
    DesignState s;
    FormState f;
    FixDialogs ui;
    RecordingDialogs recorder{ui};
    FixedTextMeasure tm;
    RunContext r{s, f, recorder, tm, kComma};

    // The window's controls, changed by the case, then "&Calcula".
    explicit ReportRun(const std::function<void(FormState&)>& edit = {},
                       CoverAnswer cover = CoverAnswer::Fix) {
        ui.cover = cover;
        if (edit) edit(f);
        calculate(r);
    }
    // The context refers to the members: a run is never copied.
    ReportRun(const ReportRun&) = delete;
    ReportRun& operator=(const ReportRun&) = delete;
};
