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

// The extension of the entry's first pattern, "brv" for "brevalto (*.brv)"; "" when that pattern
// is no "*.extension".
std::string_view firstPatternExtension(std::string_view qtFilterEntry) {
  const std::size_t open = qtFilterEntry.rfind('(');
  const std::size_t close = qtFilterEntry.rfind(')');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) return {};
  std::string_view patterns = qtFilterEntry.substr(open + 1, close - open - 1);
  const std::string_view first = patterns.substr(0, patterns.find(' '));
  if (!first.starts_with("*.")) return {};
  const std::string_view extension = first.substr(2);
  if (extension.empty() || extension.find_first_of("*?[.") != std::string_view::npos) return {};
  return extension;
}

}  // namespace

std::string withFilterExtension(std::string_view name, std::string_view qtFilterEntry) {
  const std::string_view extension = firstPatternExtension(qtFilterEntry);
  const std::size_t slash = name.rfind('/');
  const std::string_view lastPart = slash == std::string_view::npos ? name : name.substr(slash + 1);
  std::string result(name);
  const bool hasDot = lastPart.find('.') != std::string_view::npos;
  if (extension.empty() || lastPart.empty() || (hasDot && !lastPart.ends_with('.'))) return result;
  if (!hasDot) result += '.';
  return result += extension;
}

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
