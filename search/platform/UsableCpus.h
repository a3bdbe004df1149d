#pragma once
// The number of CPUs the calling thread may run on: its affinity mask (set by
// taskset, a cpuset or the parent process), which the threads it starts
// inherit; the machine's count where the system keeps no mask. At least 1.
int usableCpuCount();
