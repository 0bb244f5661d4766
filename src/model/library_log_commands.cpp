// The commands that open the library browser and show the activity-log window.
#include "model/main_window_model.h"
#include "platform/secondary_windows.h"

namespace nivora {

void MainWindowModel::openLibrary() {
  if (refused(Command::libraryBrowser)) return;
  LevelCounts& counts = session.grading.stats.levelUseCount;
  for (int level = 1; level <= highestLevel; ++level) counts[level] = 0;
  services_.windows.openLibraryBrowser();
}

void MainWindowModel::mnuactivity_Click() {
  if (refused(Command::activityLog)) return;
  const bool show = !control("mnuactivity").checked;
  setControlChecked("mnuactivity", show);
  services_.windows.showLogWindow(show);
}

void MainWindowModel::Frmlog_Unload() { setControlChecked("mnuactivity", false); }

}  // namespace nivora
