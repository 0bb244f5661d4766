#pragma once
// What the batch side reads of the window side: the caller tag, the library flag, and the
// services it writes through. Headless runs leave the services null.
#include <string>

namespace nivora {

class MessageBoxService;
class EventPump;

struct BatchContext {
  std::string CallingRoutine;  // "" interactive, "conta" the user's count, "genera" generation
  bool filelibreria = false;   // the puzzle is the library record that was loaded
  MessageBoxService* messageBox = nullptr;
  EventPump* pump = nullptr;
};

}  // namespace nivora
