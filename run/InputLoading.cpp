/*
 * Moves input values between the controls and a values file, its bytes or the built-in initial
 * values. Each load parses into a local InputValues and reaches applyInputValues only when the
 * result is ok, so a refused input leaves both controls and results untouched.
 */
#include "run/InputLoading.h"

#include "run/ResultsDisplay.h"

FileResult saveInputFile(RunContext& r) {
    return saveInputFile(r.s.InputFileName, r.form);
}

void applyInputValues(RunContext& r, const InputValues& values) {
    clearResults(r);
    setInputValues(r.form, values);
    r.s.drw.sketch.clearGraphics();
    r.form.columnPictureVisible = true;
}

FileResult loadInputFile(RunContext& r) {
    InputValues values;
    const FileResult res = readInputValues(r.s.InputFileName, values);
    if (res.ok) applyInputValues(r, values);
    return res;
}

FileResult loadInputBytes(RunContext& r, const std::string& bytes) {
    InputValues values;
    const FileResult res = parseInputBytes(bytes, r.s.InputFileName, values);
    if (res.ok) applyInputValues(r, values);
    return res;
}

void restoreInitialValues(RunContext& r) {
    applyInputValues(r, initialInputValues());
}
