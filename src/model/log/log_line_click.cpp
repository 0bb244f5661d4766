#include "model/log/log_line_click.h"

#include "model/guided_commands.h"
#include "model/log/log_window_texts.h"
#include "model/main_window_model.h"
#include "platform/message_box.h"

namespace nivora {

void logLineDoubleClicked(MainWindowModel& main, int line) {
  const Language language = main.grid().language;
  if (main.refused(Command::logReplay, Entry::logLine)) return;
  const ActivityLog& log = main.session.grading.log;
  if (line < 0 || line >= log.lineCount()) return;
  main.logIndex = line;
  if (log.line(line).rfind(" *", 0) == 0) {
    main.messageBox().show(logDetailLineText(language));
    return;
  }
  // Line 0, the lines of a stuck grading and those logged while generating have no snapshot.
  if (!log.snapshots().find(line)) return;
  main.guided().ritrova(line);
}

}  // namespace nivora
