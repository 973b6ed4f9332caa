// The cores the process may run on (UsableCores.h): its CPU affinity where the system tells it,
// else the cores the machine has.
#include "solve/UsableCores.h"

#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

namespace kabefuda::solve {

unsigned UsableCores() {
#ifdef __linux__
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    const int count = CPU_COUNT(&set);
    if (count > 0) return static_cast<unsigned>(count);
  }
#endif
  const unsigned cores = std::thread::hardware_concurrency();
  return cores > 0 ? cores : 1;
}

}  // namespace kabefuda::solve
