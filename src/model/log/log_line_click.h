#pragma once
// Frmlog.Text3_DblClick without widgets: what a double-click on line `line` of the activity log
// does in the main window.
namespace nivora {

class MainWindowModel;

// Refused, in the log's words, while the go light shows or an explanation holds the grid (logIndex
// unchanged). Otherwise logIndex := line; a detail line (" *...") gets its message; any other line
// is handed to the replay when it has a snapshot of the current log, and does nothing when it has
// none.
void logLineDoubleClicked(MainWindowModel& main, int line);

}  // namespace nivora
