#include "platform/qt/event_loop_light_wait.h"

#include <QEventLoop>
#include <algorithm>

namespace nivora {

namespace {
// The exit code of a loop ended by an answer; the application's own exit ends it with another
// code, or at once when the application is already quitting.
constexpr int answeredCode = 1;
}  // namespace

bool EventLoopLightWait::block() {
  QEventLoop loop;
  loops_.push_back(&loop);
  const int code = loop.exec();
  loops_.erase(std::find(loops_.begin(), loops_.end(), &loop));
  return code == answeredCode;
}

void EventLoopLightWait::wake() {
  for (QEventLoop* loop : loops_) loop->exit(answeredCode);
}

}  // namespace nivora
