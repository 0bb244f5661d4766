#pragma once
// Messages of the solve and count commands, chosen by the language when they are shown.
#include <string>

#include "grid/language.h"

namespace nivora {

// The grid is full: there is nothing left to solve or count.
inline std::string puzzleCompletedText(Language language) {
  return pickLanguage(language, "nivora already completed", "schema già completato");
}

// The solve command knows no unique solution of the puzzle in the grid: it was not counted yet,
// or its count found none or several.
inline std::string solutionUnknownText(Language language) {
  return pickLanguage(language, "no unique solution known for this nivora",
                      "nessuna soluzione unica nota per questo schema");
}

}  // namespace nivora
