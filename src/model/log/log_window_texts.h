#pragma once
// The texts of the activity-log window, chosen by the language when they are written.
#include <string>

#include "grid/language.h"

namespace nivora {

// The window's caption, fixed when the window is created.
std::string logWindowCaption(Language language);
// A double-click while a guided step waits at the traffic light.
std::string logRefusalWhileGoText(Language language);
// A double-click on a detail line.
std::string logDetailLineText(Language language);

}  // namespace nivora
