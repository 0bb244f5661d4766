#pragma once
// What the two generate commands of the main window work through besides the window's own boxes
// (the check box Check1 is read from the model): the random numbers, the explanation window's text
// box, the stop request of the program's close, and for the continuous generation the time of
// day, the library, its windows and the event pump between puzzles.
namespace nivora {

class EventPump;
class GenerationWindows;
class LibraryAccess;
class ProgressText;
class RandomSource;
class StopRequest;
class TimeOfDay;

struct GenerateServices {
  RandomSource& random;
  ProgressText& explanation;  // frmactivity.Text3: the reduction's lines
  const StopRequest& stop;
  // Continuous generation only.
  const TimeOfDay& clock;
  LibraryAccess& library;  // the program's library, which may fail to open
  GenerationWindows& windows;
  // Between two puzzles, and while the library is waited for: lets the user's input and the
  // window's close request through (inside the generator the context's pump lets no input through).
  EventPump& betweenPuzzles;
};

}  // namespace nivora
