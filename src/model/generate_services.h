#pragma once
// What the two generate commands of the main window work through besides the window's own boxes
// (the check box Check1 is read from the model): the random numbers, the explanation window's text
// box, and for the continuous generation the time of day, its progress window, the library, the
// event pump between puzzles and the stop request of the program's close. The window sets them; tests set fakes. A
// command without its services does nothing.
#include <functional>

namespace nivora {

class LibraryStore;
class ProgressText;
class RandomSource;
class StopRequest;
class EventPump;
class TimeOfDay;

struct GenerateServices {
  RandomSource* random = nullptr;
  ProgressText* explanation = nullptr;  // frmactivity.Text3: the reduction's lines
  const StopRequest* stop = nullptr;
  // Continuous generation only.
  const TimeOfDay* clock = nullptr;
  ProgressText* progress = nullptr;           // frmgeneratore.Text1
  std::function<LibraryStore*()> library;     // the program's library; nullptr when it cannot be opened
  std::function<void()> showProgressWindows;  // frmgeneratore and frmactivity come up
  // Between two puzzles: lets the user's input and the window's close request through (inside the
  // generator the context's pump lets no input through); none: the context's pump.
  EventPump* pump = nullptr;
};

}  // namespace nivora
