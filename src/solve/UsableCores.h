// How many threads the solver's parallel work may run: the cores this process may run on. On a
// machine that gives the process fewer cores than it has (a container, a CPU affinity), threads
// beyond them only take turns with each other, and work judged ahead on them is work wasted.
#pragma once

namespace kabefuda::solve {

// At least 1.
unsigned UsableCores();

}  // namespace kabefuda::solve
