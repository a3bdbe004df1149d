#pragma once
#include "run/RunContext.h"

// Limits the analysis relies on and that only a file or an unusual entry can
// break: positive safety factors, modulus, precision and length, at least two
// bars on a face, finite numbers. Shows one message for the first value out
// of range and raises InputErrorFlag. Also takes a negative moment by its
// magnitude: the section and its bars are symmetric.
void checkInputs(RunContext& r);

// The derived values of a pass (design strengths, reduced forces) must be
// finite: extreme but positive factors can overflow them. Returns false
// (after a message in normal mode) when one is not.
bool checkDerived(RunContext& r);

// d' of the pass must lie strictly between 0 and half the smaller side, or the
// layers cross. Returns false (after a message in normal mode) when it does not.
bool checkDPrime(RunContext& r);
bool dPrimeInRange(const Inputs& in, double dPrime_cm);
void reportDPrimeOutOfRange(RunContext& r, double dPrime_cm);
