#pragma once

// How a step of a pass hands control back to the calculation run.
enum class PassOutcome {
    Continue, // go on with the next step
    Rerun,    // the cover procedure changed d': do the pass once more
    Stop,     // leave the run, status box untouched
    StopErro, // leave the run with "erro" on red
};
