/*
 * Builds the bilingual messages shown when the library fails or when a record holds no puzzle.
 * Each public function picks its opening words with pickLanguage and ends with a full stop. The
 * three failure messages share reasonText. reasonText joins kindText's fixed sentence for the
 * error's kind to the system's reason, which it puts in parentheses. recordNotAPuzzleText instead
 * works out its reason from the record's text itself.
 */
#include "model/library/library_messages.h"

#include "grid/language.h"

namespace nivora {

namespace {

// Why the library failed, by its kind.
std::string kindText(Language language, const LibraryError& error) {
  // Each listed kind has a fixed sentence in both languages, and the chosen one is returned at
  // once.
  switch (error.kind) {
    case LibraryError::Kind::busy:
      return pickLanguage(language, "the library is in use by another program",
                          "la libreria è in uso da un altro programma");
    case LibraryError::Kind::readOnly:
      return pickLanguage(language, "the library file cannot be written", "il file della libreria non è scrivibile");
    case LibraryError::Kind::notALibrary:
      return pickLanguage(language, "the file is not a library of this program",
                          "il file non è una libreria di questo programma");
    case LibraryError::Kind::damaged:
      return pickLanguage(language, "the library file is damaged", "il file della libreria è danneggiato");
    case LibraryError::Kind::cannotOpen:
      return pickLanguage(language, "the file cannot be opened or created", "il file non può essere aperto o creato");
    case LibraryError::Kind::stopped:
      return pickLanguage(language, "the wait for the library was stopped",
                          "l'attesa della libreria è stata interrotta");
    // For Kind::other the switch falls out, and the error's own detail text is returned without
    // translation.
    case LibraryError::Kind::other:
      break;
  }
  return error.detail;
}

// Why the library failed, as the end of a sentence: its kind, and the system's reason where there
// is one.
std::string reasonText(Language language, const LibraryError& error) {
  // Example: a busy error with a non-empty systemReason R gives "the library is in use by another
  // program (R)". An empty systemReason adds nothing, not even the parentheses.
  return kindText(language, error) + (error.systemReason.empty() ? "" : " (" + error.systemReason + ")");
}

}  // namespace

std::string libraryNotOpenedText(Language language, const std::string& path, const LibraryError& error) {
  // The path goes into the sentence verbatim in both languages. Example in English for path P with
  // a readOnly error: "The library P cannot be used: the library file cannot be written."
  return pickLanguage(language,
                      "The library " + path + " cannot be used: ", "La libreria " + path + " non può essere usata: ") +
         reasonText(language, error) + ".";
}

std::string gradeNotStoredText(Language language, const LibraryError& error) {
  return pickLanguage(language, "The grade could not be stored in the library: ",
                      "Il livello non è stato salvato nella libreria: ") +
         reasonText(language, error) + ".";
}

std::string generationStoppedText(Language language, const LibraryError& error) {
  return pickLanguage(language, "Generation stopped, the library could not store the puzzle: ",
                      "Generazione interrotta, la libreria non ha potuto salvare lo schema: ") +
         reasonText(language, error) + ".";
}

std::string recordNotAPuzzleText(Language language, const std::string& stringa) {
  std::string reason;
  // The checks run in order (no text, wrong length, first bad character), and only the first that
  // applies is reported.
  if (stringa.empty()) {
    reason = pickLanguage(language, "it has no puzzle text", "non ha il testo dello schema");
  } else if (stringa.size() != 81) {
    const std::string n = std::to_string(stringa.size());
    // Example: a 75-character text gives "its text has 75 characters, not 81".
    reason =
        pickLanguage(language, "its text has " + n + " characters, not 81", "il testo ha " + n + " caratteri, non 81");
  } else {
    std::size_t c = 0;
    while (c < stringa.size() && (stringa[c] == '.' || (stringa[c] >= '0' && stringa[c] <= '9'))) ++c;
    // c is 0-based and the message is 1-based: a bad first character is reported as "character 1".
    const std::string k = std::to_string(c + 1);
    reason = pickLanguage(language, "character " + k + " of its text is not 1-9, \".\" or \"0\"",
                          "il carattere " + k + " del testo non è 1-9, \".\" o \"0\"");
  }
  return pickLanguage(language, "This library record holds no puzzle: ",
                      "Questo record della libreria non contiene uno schema: ") +
         reason + ".";
}

}  // namespace nivora
