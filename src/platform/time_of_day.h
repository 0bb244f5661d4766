#pragma once
// The time of day, for the continuous generator's times and its limit. Tests inject a fake.

namespace nivora {

inline constexpr double secondsPerDay = 86400.0;

class TimeOfDay {
 public:
  virtual ~TimeOfDay() = default;
  // Seconds since local midnight, with their fraction: 0 <= t < 86400.
  virtual double secondsSinceMidnight() const = 0;
};

// The system's local time.
class SystemTimeOfDay final : public TimeOfDay {
 public:
  double secondsSinceMidnight() const override;
};

// Seconds from `earlier` to `later`, two readings of the time of day; a later reading below the
// earlier one means midnight passed in between.
inline double secondsBetween(double earlier, double later) {
  return later < earlier ? later + secondsPerDay - earlier : later - earlier;
}

}  // namespace nivora
