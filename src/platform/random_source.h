#pragma once
// Random numbers for the generator. One source is seeded once and kept running for the whole
// run, so draws made within one tick of the clock still differ; tests inject their own.
#include <cstdint>
#include <random>

namespace nivora {

class TimeOfDay;

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // The next number, in [0, 1).
  virtual float next() = 0;
};

// A Mersenne twister seeded once. The same seed gives the same numbers on every machine.
class SeededRandomSource final : public RandomSource {
 public:
  explicit SeededRandomSource(std::uint64_t seed) : engine_(seed) {}
  // The top 24 bits of the engine's output, so every value is an exact float below 1.
  float next() override { return static_cast<float>(engine_() >> 40) * (1.0f / 16777216.0f); }

 private:
  std::mt19937_64 engine_;
};

// A seed taken from the time of day (microseconds since midnight).
std::uint64_t seedFromTimeOfDay(const TimeOfDay& clock);

}  // namespace nivora
