#pragma once
// What the main-window model works through outside itself, given once when it is made: the
// program's composition gives the toolkit's services, tests give fakes. Each is always there.
// Guided solving is built on the model; where the two are made together the model may be given it
// before it is made, as long as nothing reaches it until both stand.

#include "model/generate_services.h"

namespace nivora {

class FileDialogService;
class GuidedCommands;
class MessageBoxService;
class MonotonicClock;
class PuzzleFileAccess;
class SecondaryWindows;
class WindowPrinter;

struct ModelServices {
  MessageBoxService& messages;
  MonotonicClock& clock;
  FileDialogService& fileDialog;
  PuzzleFileAccess& fileAccess;
  WindowPrinter& printer;
  SecondaryWindows& windows;  // the library browser and the log window
  GuidedCommands& guided;
  GenerateServices generate;
};

}  // namespace nivora
