#pragma once
// A whole calculation run from the controls, as the window makes it: cover
// questions answered "fix", "Escolha dos estribos" with nothing selected.
#include "run/CalculationRun.h"
#include "state/Dialogs.h"
#include "state/RunContext.h"

#include <functional>
#include <string>

struct FixDialogs : Dialogs {
    int messages = 0;
    void showMessage(const std::string&, const std::string&) override { ++messages; }
    CoverAnswer askCover(const CoverQuestion&) override { return CoverAnswer::Fix; }
    int askStirrup(const StirrupQuestion&) override { return -1; }
    void beep() override {}
};

struct ReportRun {
    DesignState s;
    FormState f;
    FixDialogs ui;
    FixedTextMeasure tm;
    RunContext r{s, f, ui, tm, kComma};

    // The window's controls, changed by the case, then "&Calcula".
    explicit ReportRun(const std::function<void(FormState&)>& edit = {}) {
        if (edit) edit(f);
        calculate(r);
    }
};
