#pragma once
// The functions of the C library whose last bit differs between libraries
// (the desktop's glibc, the browser's musl), computed here so that every
// build gives the same numbers to the last digit.

// √(x² + y²) by Borges' corrected algorithm ("An improved algorithm for
// hypot(a, b)", 2019): the rounded root, then one correction from the exact
// error of the squares; scaled by a power of two only where a square could
// overflow or fall below the normal range. The same bits as glibc's hypot.
double portableHypot(double x, double y);

// The cube root correctly rounded: the double nearest the exact root, which
// no two C libraries need agree on (glibc's and musl's cbrt are within an
// ulp of it, not always the same one). The library's root is moved to its
// neighbour while the exact cube of the midpoint between them says the
// neighbour is nearer; the cubes are compared as integers.
double portableCbrt(double x);

// Sine and cosine of an angle in radians, |x| up to a few turns (the
// directions of oblique bending): the argument reduced by π/2 and the series
// summed in double-double arithmetic (about 106 bits), rounded once, from
// additions and products alone. The double nearest the exact value on every
// build, where the C libraries' own differ in the last bit; outside
// |x| <= 1e6 the library's own.
double portableSin(double x);
double portableCos(double x);
