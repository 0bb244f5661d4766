/*
 * Runs Qt's pending events once; unless user input is passed, input events are excluded and stay
 * queued.
 */
#include "platform/qt/qt_event_pump.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace nivora {

void QtEventPump::processPendingEvents() {
  QCoreApplication::processEvents(input_ == UserInput::passed ? QEventLoop::AllEvents
                                                              : QEventLoop::ExcludeUserInputEvents);
}

}  // namespace nivora
