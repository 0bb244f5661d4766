#pragma once
// What the main-window model works through outside itself, given once when it is made: the
// program's composition gives the toolkit's services, tests give fakes. Each is always there.

namespace nivora {

class FileDialogService;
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
};

}  // namespace nivora
