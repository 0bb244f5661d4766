#pragma once
// Asks a long batch run to end: the window side raises it when the program is to close (between
// pending events), a signal handler may raise it in the batch tool. The run looks at it between
// its steps and ends without leaving anything half stored.
#include <atomic>

namespace nivora {

class StopRequest {
 public:
  void request() { requested_.store(true, std::memory_order_relaxed); }
  // The request is taken back before the run looked at it: the run goes on.
  void withdraw() { requested_.store(false, std::memory_order_relaxed); }
  bool requested() const { return requested_.load(std::memory_order_relaxed); }

 private:
  std::atomic<bool> requested_{false};
};

}  // namespace nivora
