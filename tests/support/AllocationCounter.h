#pragma once
// Counts the heap allocations made between start and stop, through a replaced
// global operator new; linked into the programs that prove the analysis
// allocates nothing (the allocation test and the run benchmark).
void startCountingAllocations();
long stopCountingAllocations(); // allocations since start
