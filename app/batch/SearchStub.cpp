/*
 * Runs the batch search by passing the run to Command1_Click.
 */
#include "app/batch/Hooks.h"
#include "state/run/Programa0.h"

void batchSearch(Run& r) {
    Command1_Click(r);
}
