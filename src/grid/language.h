#pragma once
// Every user-visible text exists in English and Italian and is chosen when it is written.
#include <cstdint>
#include <string>
#include <utility>

namespace nivora {

// The language in force; the values are those the grid state has always kept (1 and 2).
enum Language : std::int16_t { english = 1, italian = 2 };

// One user-visible text in both languages, English first. The constructor keeps a table entry
// written in another order from compiling as a swapped text.
struct BilingualText {
  BilingualText(std::string englishText, std::string italianText)
      : english(std::move(englishText)), italian(std::move(italianText)) {}

  std::string english;
  std::string italian;

  const std::string& in(Language language) const { return language == Language::italian ? italian : english; }
};

// The text of the language, for a text written once where it is chosen.
inline std::string pickLanguage(Language language, std::string englishText, std::string italianText) {
  return language == Language::italian ? std::move(italianText) : std::move(englishText);
}

}  // namespace nivora
