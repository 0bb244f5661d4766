/*
 * Converts the dialog filters kept as "description|patterns|…" into Qt's "description
 * (patterns);;…" form, collects the plain "*.extension" patterns they name, and gives a saved file
 * name a filter extension when it lacks a listed one. splitAt and patternExtension are shared by
 * every conversion, so empty parts and patterns with wildcards, dots or blanks are treated alike
 * everywhere.
 */
#include "platform/dialog_filter.h"

#include <algorithm>
#include <cctype>

namespace nivora {

namespace {

// Empty parts are kept: "a||b" gives "a", "" and "b", and empty text gives one empty part, so
// descriptions and patterns stay at even and odd places.
std::vector<std::string_view> splitAt(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

// The description without a trailing "(...)" and the blanks before it.
std::string_view bareDescription(std::string_view description) {
  // "Puzzle salvati (*.sav)" becomes "Puzzle salvati"; a description that does not end in ")"
  // loses only its trailing blanks.
  const std::size_t open = description.rfind('(');
  if (description.ends_with(')') && open != std::string_view::npos) description = description.substr(0, open);
  while (description.ends_with(' ')) description.remove_suffix(1);
  return description;
}

// "brv" for the pattern "*.brv"; "" for any pattern that is not "*." and a plain extension.
std::string_view patternExtension(std::string_view pattern) {
  if (!pattern.starts_with("*.")) return {};
  const std::string_view extension = pattern.substr(2);
  // Wildcards, dots and blanks reject the pattern, so "*.tar.gz" and "*.*" give "".
  if (extension.empty() || extension.find_first_of("*?[. ") != std::string_view::npos) return {};
  return extension;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  // The four-iterator form of std::equal also requires equal lengths; the cast keeps std::tolower
  // from getting a negative char.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::string firstPatternExtension(std::string_view qtFilterEntry) {
  const std::size_t open = qtFilterEntry.rfind('(');
  const std::size_t close = qtFilterEntry.rfind(')');
  // The last parentheses are used; missing or reversed ones give "".
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) return {};
  const std::string_view patterns = qtFilterEntry.substr(open + 1, close - open - 1);
  // Only the first blank-separated pattern counts: "nivorasol (*.nvr *.txt)" gives "nvr".
  return std::string(patternExtension(patterns.substr(0, patterns.find(' '))));
}

std::vector<std::string> filterExtensions(std::string_view filter) {
  const std::vector<std::string_view> parts = splitAt(filter, '|');
  std::vector<std::string> extensions;
  // Odd places hold the patterns, so descriptions are skipped.
  for (std::size_t i = 1; i < parts.size(); i += 2) {
    for (const std::string_view pattern : splitAt(parts[i], ';')) {
      const std::string_view extension = patternExtension(pattern);
      if (!extension.empty() && std::find(extensions.begin(), extensions.end(), extension) == extensions.end())
        extensions.emplace_back(extension);
    }
  }
  return extensions;
}

std::string withFilterExtension(std::string_view name, std::string_view extension,
                                const std::vector<std::string>& listed) {
  const std::size_t slash = name.rfind('/');
  const std::string_view lastPart = slash == std::string_view::npos ? name : name.substr(slash + 1);
  std::string result(name);
  // An empty extension, or a name ending in "/", comes back unchanged.
  if (extension.empty() || lastPart.empty()) return result;
  const std::size_t dot = lastPart.rfind('.');
  if (dot != std::string_view::npos) {
    const std::string_view own = lastPart.substr(dot + 1);
    for (const std::string& known : listed)
      if (sameIgnoringCase(own, known)) return result;
  }
  // "mine." takes no second dot and becomes "mine.brv".
  if (!lastPart.ends_with('.')) result += '.';
  return result += extension;
}

std::string qtNameFilter(std::string_view filter) {
  const std::vector<std::string_view> parts = splitAt(filter, '|');
  std::string result;
  for (std::size_t i = 0; i < parts.size(); i += 2) {
    // A last description with no patterns after it is written with empty parentheses "()".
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
