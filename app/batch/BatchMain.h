#pragma once
// zureva-batch: the calculation of one input file without a window.
int runBatch(int argc, char** argv);
