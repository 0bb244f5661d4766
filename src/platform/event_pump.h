#pragma once
// Lets the window system process pending events during a long computation. Headless, nothing
// happens; the window side lets painting through but no input that could change the grid.

namespace nivora {

class EventPump {
 public:
  virtual ~EventPump() = default;
  virtual void processPendingEvents() = 0;
};

class NoEventPump final : public EventPump {
 public:
  void processPendingEvents() override {}
};

}  // namespace nivora
