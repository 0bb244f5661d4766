#pragma once
// The fixed texts of the file commands. The dialog filters and the several-solutions warning are
// the same in both languages; the file errors and the question before a file is replaced have an
// English and an Italian text.
#include <string>
#include <string_view>

#include "grid/language.h"

namespace nivora {

// Filters of the open and save dialogs: description and pattern pairs separated by "|".
inline constexpr std::string_view openDialogFilter =
    "Puzzle salvati (*.sav)|*.sav|File di testo (*.txt)|*.txt|schemi (*.sas)|*.sas|nivorasol (*.nvr;*.txt)|*.nvr;"
    "*.txt|Tutti i formati (*.sav;*.nvr;*.txt;*.brv)|*.sav;*.nvr;*.txt;*.brv";
inline constexpr std::string_view saveDialogFilter =
    "Puzzle salvati (*.sav)|*.sav|File di testo (*.txt)|*.txt|nivorasol (*.nvr)|*.nvr|brevalto (*.brv)|*.brv";

// The puzzle name shown after New blank.
inline constexpr std::string_view newPuzzleName = "nuovo schema";

// Shown after Open or Save when the count finds more than one solution (the final blank belongs).
inline constexpr std::string_view moreThanOneSolutionMessage = "More than one solution ";

// The message of a file that cannot be opened or read as a puzzle.
inline std::string openErrorMessage(Language language) {
  return pickLanguage(language, "error on opening process", "errore nell'apertura");
}

// The message of a file that cannot be created or written.
inline std::string saveErrorMessage(Language language) {
  return pickLanguage(language, "error on saving process", "errore nel salvataggio");
}

// Asked before Save replaces a file that the save dialog did not ask about: its name got the
// chosen filter's extension after the dialog had closed. `fileName` is the name without its folder.
inline std::string replaceFileQuestion(Language language, const std::string& fileName) {
  return pickLanguage(language, "The file \"" + fileName + "\" already exists. Do you want to replace it?",
                      "Il file \"" + fileName + "\" esiste già. Vuoi sostituirlo?");
}

}  // namespace nivora
