#include "search/platform/UsableCpus.h"

#include <thread>

#if defined(__linux__)
#include <cerrno>
#include <sched.h>
#endif

namespace {
int machineCpuCount() {
    const unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? int(n) : 1;
}
} // namespace

int usableCpuCount() {
#if defined(__linux__)
    // The kernel refuses a mask narrower than its own (EINVAL on machines
    // with more CPUs than the default set holds): widen it and ask again.
    for (int cpus = CPU_SETSIZE; cpus <= (1 << 20); cpus *= 2) {
        cpu_set_t* set = CPU_ALLOC(cpus);
        if (!set) break;
        const size_t bytes = CPU_ALLOC_SIZE(cpus);
        CPU_ZERO_S(bytes, set);
        const int rc = sched_getaffinity(0, bytes, set);
        const int err = errno;
        const int count = rc == 0 ? CPU_COUNT_S(bytes, set) : 0;
        CPU_FREE(set);
        if (rc == 0) return count > 0 ? count : machineCpuCount();
        if (err != EINVAL) break;
    }
#endif
    return machineCpuCount();
}
