// The game clock: started, paused and reset by hand, counting the seconds of a monotonic clock,
// stopped by a full grid.
#include "model/clock_text.h"
#include "model/main_window_model.h"
#include "platform/monotonic_clock.h"

namespace nivora {

void MainWindowModel::picstart_Click() {
  const bool running = control("picstart").picture == control("picrosso").picture;
  if (running) {
    setControlToolTip("picstart", "start timer ");
    timerStart = timerNow = services_.clock.milliseconds();
    setControlEnabled("Timer2", false);
    setControlPicture("picstart", control("picverde").picture);
  } else {
    setControlPicture("picstart", control("picrosso").picture);
    timerStart = timerNow = services_.clock.milliseconds();
    timerCarry = clockSeconds(control("tempotot").text);
    setControlToolTip("picstart", "pause timer ");
    setControlEnabled("Timer2", true);
  }
}

void MainWindowModel::Timer2_Timer() {
  timerNow = services_.clock.milliseconds();
  // To the nearest second: a tick comes a little before or after its whole second, and one that
  // comes early must not show the second before.
  const std::int64_t elapsed = timerNow > timerStart ? (timerNow - timerStart + 500) / 1000 : 0;
  setControlText("tempotot", clockText(timerCarry + elapsed));
  if (grid_.filledCount == 81) setControlEnabled("Timer2", false);
}

void MainWindowModel::Picture2_Click() {
  setControlText("tempotot", "0");
  picstart_Click();
}

}  // namespace nivora
