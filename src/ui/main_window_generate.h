#pragma once
// What the main window's generate commands run on; only the window's own sources include this.
#include <functional>
#include <utility>

#include "model/explanation_progress_text.h"
#include "platform/qt/qt_event_pump.h"
#include "platform/random_source.h"
#include "platform/stop_request.h"
#include "platform/time_of_day.h"
#include "ui/main_window.h"

namespace nivora {

class GeneratorProgressWindow;

struct MainWindow::GenerateWiring {
  explicit GenerateWiring(std::function<ExplanationWindow&()> explainWindow) : explanation(std::move(explainWindow)) {}
  // Seeded once for the whole run, so puzzles made within one tick of the clock still differ.
  SeededRandomSource random{seedFromTimeOfDay(SystemTimeOfDay{})};
  QtEventPump pump{QtEventPump::UserInput::passed};  // between two puzzles
  StopRequest stop;
  ExplanationProgressText explanation;
  GeneratorProgressWindow* progressWindow = nullptr;  // created on first use, a child of the window
};

}  // namespace nivora
