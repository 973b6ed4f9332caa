// Programs at the same moment: a test's body run in several child processes that all wait at one
// gate and start together when it opens, as two or more copies of the program would race for one
// file. Processes, not threads: each has its own descriptors and locks, as separate programs do.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace kabefuda::testing {

// Runs body(0) ... body(count - 1), each in a child of its own, started together; true when every
// child returned 0 (a child's status is body's value).
inline bool RunAllAtOnce(int count, const std::function<int(int)>& body) {
  int gate[2];
  if (::pipe(gate) != 0) return false;
  for (int index = 0; index < count; ++index) {
    if (::fork() == 0) {
      ::close(gate[1]);
      char opened;
      (void)::read(gate[0], &opened, 1);  // returns when the parent closes the gate's other end
      ::_exit(body(index));
    }
  }
  ::close(gate[0]);
  ::close(gate[1]);  // every child starts now
  bool allWell = true;
  for (int index = 0; index < count; ++index) {
    int status = 0;
    if (::wait(&status) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) allWell = false;
  }
  return allWell;
}

}  // namespace kabefuda::testing
