#pragma once
// A clock that only moves forward, for measuring playing time: it does not jump at midnight or when
// the system time is set. Tests inject a manual one.
#include <chrono>
#include <cstdint>

namespace nivora {

class MonotonicClock {
 public:
  virtual ~MonotonicClock() = default;
  // Milliseconds since an arbitrary fixed start.
  virtual std::int64_t milliseconds() const = 0;
};

class SteadyClock final : public MonotonicClock {
 public:
  std::int64_t milliseconds() const override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
};

}  // namespace nivora
