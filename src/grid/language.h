#pragma once
// Every user-visible text exists in English and Italian and is chosen when it is written.
#include <string>

namespace nivora {

constexpr int english = 1;
constexpr int italian = 2;

inline std::string pickLanguage(int language, std::string englishText, std::string italianText) {
  return language == italian ? std::move(italianText) : std::move(englishText);
}

}  // namespace nivora
