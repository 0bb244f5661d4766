/*
 * Turns a double-click on a log line into the replay of its step. An event filter on the text
 * box's viewport finds the paragraph under the mouse and passes its number and text to
 * replayClickedLogLine. That function refuses with a message in the grid's language while the
 * green light shows or when the line starts with " *"; otherwise it hands the index to
 * main.ritrova.
 */
#include "ui/log/log_replay_hook.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>

#include "grid/language.h"
#include "platform/message_box.h"
#include "ui/model/main_window_model.h"

namespace nivora {

void replayClickedLogLine(MainWindowModel& main, MessageBoxService& messages, int lineIndex, const std::string& line) {
  const int language = main.grid().language;
  if (main.goLightVisible()) {
    messages.show(
        pickLanguage(language, "to proceed, click on green traffic light", "per continuare click sul semaforo verde"));
    return;
  }
  // rfind from position 0 matches only when the line begins with " *".
  if (line.rfind(" *", 0) == 0) {
    messages.show(pickLanguage(language, "select a line without initial asterisk",
                               "selezionare una linea senza l'asterisco iniziale"));
    return;
  }
  // With no ritrova handler set, the click does nothing.
  if (main.ritrova) main.ritrova(lineIndex);
}

namespace {

class DoubleClickFilter final : public QObject {
 public:
  // Parented to text3, the filter is deleted along with the text box.
  DoubleClickFilter(QPlainTextEdit* text3, MainWindowModel& main, MessageBoxService& messages)
      : QObject(text3), text3_(text3), main_(main), messages_(messages) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Events other than double-clicks go on as usual.
    if (event->type() != QEvent::MouseButtonDblClick) return QObject::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QTextBlock block = text3_->cursorForPosition(mouse->position().toPoint()).block();
    replayClickedLogLine(main_, messages_, block.blockNumber(), block.text().toStdString());
    // Consuming the double-click keeps the text box from acting on it as well.
    return true;
  }

 private:
  QPlainTextEdit* text3_;
  MainWindowModel& main_;
  MessageBoxService& messages_;
};

}  // namespace

void installLogReplayHook(QPlainTextEdit* text3, MainWindowModel& main, MessageBoxService& messages) {
  // QPlainTextEdit receives its mouse events on its viewport, so the filter is installed there.
  text3->viewport()->installEventFilter(new DoubleClickFilter(text3, main, messages));
}

}  // namespace nivora
