/*
 * Gives the local wall-clock time as seconds since midnight, with the sub-second fraction, and
 * derives a random seed from it in microseconds.
 */
#include "platform/time_of_day.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/random_source.h"

namespace nivora {

double SystemTimeOfDay::secondsSinceMidnight() const {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // The fraction is the part of now past the whole second that to_time_t gave.
  const auto fraction = std::chrono::duration<double>(now - std::chrono::system_clock::from_time_t(seconds)).count();
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

std::uint64_t seedFromTimeOfDay(const TimeOfDay& clock) {
  // 3600.25 seconds gives the seed 3600250000.
  return static_cast<std::uint64_t>(std::llround(clock.secondsSinceMidnight() * 1e6));
}

}  // namespace nivora
