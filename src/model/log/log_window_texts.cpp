/*
 * Returns the activity-log window's three fixed texts, each chosen between English and Italian by
 * pickLanguage at the moment of the call. A change of language shows only in texts fetched after
 * it.
 */
#include "model/log/log_window_texts.h"

#include "grid/language.h"

namespace nivora {

std::string logWindowCaption(Language language) {
  return pickLanguage(language, "Log - DOUBLE CLICK on one line to explain the technique ",
                      "Log - DOPPIO CLICK su una linea per il dettaglio dell'evento");
}

std::string logRefusalWhileGoText(Language language) {
  return pickLanguage(language, "to proceed, click on green traffic light", "per continuare click sul semaforo verde");
}

std::string logDetailLineText(Language language) {
  return pickLanguage(language, "select a line without initial asterisk",
                      "selezionare una linea senza l'asterisco iniziale");
}

}  // namespace nivora
