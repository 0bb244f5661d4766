/*
 * Converts whole seconds to the clock's text and reads such text back, adding up each number by
 * the unit letter that follows it.
 */
#include "model/clock_text.h"

namespace nivora {

std::string clockText(std::int64_t t) {
  std::string text = std::to_string(t) + "s";
  // 125 gives 2m 5s, while exactly 60 and exactly 3600 stay in plain seconds.
  if (t > 60 && t < 3600) text = std::to_string(t / 60) + "m" + " " + std::to_string(t % 60) + "s";
  // 3725 gives 1h 2m 5s.
  if (t > 3600)
    text = std::to_string(t / 3600) + "h" + " " + std::to_string((t % 3600) / 60) + "m" + " " + std::to_string(t % 60) +
           "s";
  return text;
}

std::int64_t clockSeconds(std::string_view text) {
  std::int64_t total = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] < '0' || text[i] > '9') {
      ++i;
      continue;
    }
    std::int64_t number = 0;
    // Digits stop counting once the number reaches 100000000, so at most nine of them count, and
    // the next loop skips any further ones.
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && number < 100000000)
      number = 10 * number + (text[i++] - '0');
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    // The unit is the character right after the digits, and a number at the end of the text counts
    // as seconds. 5 m reads as 5 seconds because a space follows the 5, and 1h 2m 5s sums 3600 +
    // 120 + 5 = 3725.
    const char unit = i < text.size() ? text[i] : 's';
    if (unit == 'h')
      total += 3600 * number;
    else if (unit == 'm')
      total += 60 * number;
    else
      total += number;
  }
  return total;
}

}  // namespace nivora
