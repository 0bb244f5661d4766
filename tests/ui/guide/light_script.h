#pragma once
// Answers the traffic light of the real window as its user would: each action runs from a
// zero-interval timer inside the next wait, once the go light shows (a wait blocks the test in a
// nested event loop, so only timers can act there). A watchdog fails the test when a wait is left
// open and answers stop to every wait from then on, so nothing hangs.
#include <gtest/gtest.h>

#include <QLabel>
#include <QObject>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

#include "guide/guided_solving.h"
#include "ui/main_window.h"

namespace guidetest {

class LightScript final : public QObject {
 public:
  LightScript(nivora::MainWindow& window, std::initializer_list<std::function<void()>> actions)
      : window_(window), actions_(actions) {
    QTimer::singleShot(watchdogMilliseconds, this, [this] {
      ADD_FAILURE() << "watchdog: a wait was left without an answer";
      actions_.clear();
      stopEverything_ = true;
      poll();
    });
    schedule();
  }
  ~LightScript() override {
    if (!actions_.empty()) ADD_FAILURE() << actions_.size() << " scripted answers were never asked for";
  }

  // One more answer, after those already queued.
  void append(std::function<void()> action) {
    actions_.push_back(std::move(action));
    schedule();
  }

  // A click on one of the window's pictures.
  static void click(nivora::MainWindow& window, const char* picture) {
    QTest::mouseClick(window.findChild<QLabel*>(QString::fromLatin1(picture)), Qt::LeftButton);
  }

 private:
  static constexpr int watchdogMilliseconds = 20000;

  void schedule() {
    QTimer::singleShot(0, this, [this] { poll(); });
  }

  void poll() {
    if (actions_.empty() && !stopEverything_) return;
    schedule();
    // A wait that was answered is still on its way out until its light is hidden; only a wait
    // whose light state is still 0 asks for an answer.
    if (!window_.model().goLightVisible() || window_.guide().step().lightState != 0) return;
    if (stopEverything_) {
      window_.guide().Pictalt_Click();
      return;
    }
    std::function<void()> action = std::move(actions_.front());
    actions_.pop_front();
    action();
  }

  nivora::MainWindow& window_;
  std::deque<std::function<void()>> actions_;
  bool stopEverything_ = false;
};

}  // namespace guidetest
