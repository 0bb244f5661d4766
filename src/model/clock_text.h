#pragma once
// The game clock's text: whole seconds as "45s", "1m 5s" or "1h 0m 1s", and back.
#include <cstdint>
#include <string>
#include <string_view>

namespace nivora {

// "t s" up to 60 seconds and at exactly 3600; minutes and seconds above 60 and below 3600; hours,
// minutes and seconds above 3600.
std::string clockText(std::int64_t seconds);

// Hours x 3600 + minutes x 60 + seconds of a clock text; a bare number counts as seconds ("0" is
// 0). Text that holds no number reads as 0; a number of more than nine digits reads as 999999999.
std::int64_t clockSeconds(std::string_view text);

}  // namespace nivora
