#pragma once

// How the detailing of a pass hands control back to the calculation run.
enum class PassOutcome {
    Continue, // go on with the next step
    Rerun,    // a cover fix moved d': do the pass once more
    Stop,     // leave the run, status box untouched
    StopErro, // leave the run with "erro" on red
};

// The run's first pass, or one repeated after a cover fix moved d': a repeat
// keeps the nominal cover of the pass before, fixes included, and the stirrup
// answered in "Escolha dos estribos" during the run.
enum class PassKind { First, Repeat };
