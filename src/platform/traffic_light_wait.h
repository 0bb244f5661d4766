#pragma once
// How the traffic-light wait lets the window run while a guided step waits for its answer. The
// wait itself (aspetta) is guided solving's; this is only the blocking part, so that the model
// runs under Qt's nested event loops in the program and under a scripted light in tests.

namespace nivora {

class TrafficLightWait {
 public:
  virtual ~TrafficLightWait() = default;
  // Lets window events run, blocking until wake() is called or the program ends. Returns false
  // when the program is ending: no answer will come any more.
  virtual bool block() = 0;
  // The light was answered (or the step abandoned): every pending block() returns.
  virtual void wake() = 0;
};

}  // namespace nivora
