#pragma once
// Pending window events during a long computation. Painting, timers and the window's close go
// through; the user's input that could change the grid under the computation is held back unless
// the pump is made to let it through (between two puzzles of continuous generation, where the
// window is usable). On X11 the window manager's close request counts as user input.
#include "platform/event_pump.h"

namespace nivora {

class QtEventPump final : public EventPump {
 public:
  enum class UserInput { held, passed };
  explicit QtEventPump(UserInput input = UserInput::held) : input_(input) {}
  void processPendingEvents() override;

 private:
  UserInput input_;
};

}  // namespace nivora
