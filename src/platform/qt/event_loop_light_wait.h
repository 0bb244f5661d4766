#pragma once
// The traffic-light wait in the window: each pending wait runs a nested event loop, which blocks
// until an event arrives; an answer ends every pending loop, and each wait then looks at the answer
// again.
#include <vector>

#include "platform/traffic_light_wait.h"

class QEventLoop;

namespace nivora {

class EventLoopLightWait final : public TrafficLightWait {
 public:
  bool block() override;
  void wake() override;

 private:
  std::vector<QEventLoop*> loops_;
};

}  // namespace nivora
