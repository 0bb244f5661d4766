#pragma once
// Pending window events during a long computation: painting, timers and the window's close go
// through, user input that could change the grid under the computation does not.
#include "platform/event_pump.h"

namespace nivora {

class QtEventPump final : public EventPump {
 public:
  void processPendingEvents() override;
};

}  // namespace nivora
