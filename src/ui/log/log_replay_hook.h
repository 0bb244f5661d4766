#pragma once
// What a double-click on a line of the activity log does to take its step up again, until the log
// window carries its own handler: refused while a step waits and on a DetailLine, with the log's
// own messages; any other line goes to the replay of guided solving.
#include <string>

class QPlainTextEdit;

namespace nivora {

class MainWindowModel;
class MessageBoxService;

// The clicked line, by its 0-based index in the log and its text.
void replayClickedLogLine(MainWindowModel& main, MessageBoxService& messages, int lineIndex, const std::string& line);

// Sends each double-click on a text box that shows the log one line per paragraph to
// replayClickedLogLine.
void installLogReplayHook(QPlainTextEdit* text3, MainWindowModel& main, MessageBoxService& messages);

}  // namespace nivora
