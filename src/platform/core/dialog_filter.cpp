#include "platform/dialog_filter.h"

#include <algorithm>
#include <vector>

namespace nivora {

namespace {

std::vector<std::string_view> splitAtBars(std::string_view text) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t bar = text.find('|', start);
    parts.push_back(text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    if (bar == std::string_view::npos) return parts;
    start = bar + 1;
  }
}

// The description without a trailing "(...)" and the blanks before it.
std::string_view bareDescription(std::string_view description) {
  const std::size_t open = description.rfind('(');
  if (description.ends_with(')') && open != std::string_view::npos) description = description.substr(0, open);
  while (description.ends_with(' ')) description.remove_suffix(1);
  return description;
}

}  // namespace

std::string qtNameFilter(std::string_view filter) {
  const std::vector<std::string_view> parts = splitAtBars(filter);
  std::string result;
  for (std::size_t i = 0; i < parts.size(); i += 2) {
    std::string patterns(i + 1 < parts.size() ? parts[i + 1] : std::string_view{});
    std::replace(patterns.begin(), patterns.end(), ';', ' ');
    if (!result.empty()) result += ";;";
    result += bareDescription(parts[i]);
    result += " (";
    result += patterns;
    result += ')';
  }
  return result;
}

}  // namespace nivora
