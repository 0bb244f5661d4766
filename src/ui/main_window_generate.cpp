// The generate commands of the main window: the key "genera" and the menu item mnuadvanced make one
// puzzle, the key "continuo" fills the library until its time limit or the window's close.
#include "ui/main_window_generate.h"

#include <QAction>

#include "ui/explain/explain_window.h"
#include "ui/progress/generator_progress_window.h"
#include "ui/window_opening.h"

namespace nivora {

namespace {

// Shown in front, also when the user had minimised it or left it behind another window.
void bringToFront(QWidget& window) {
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
}

}  // namespace

void MainWindow::wireGenerateCommands() {
  if (auto* action = qobject_cast<QAction*>(controls_["mnuadvanced"]))
    connect(action, &QAction::triggered, this, [this] { model_->generateNewPuzzle(); });
}

ProgressText& MainWindow::showProgressWindows(const std::string& progressTitle, const std::string& explanationTitle) {
  if (!generate_->progressWindow) {
    generate_->progressWindow = new GeneratorProgressWindow(this);
    // Closing the progress window ends the run, as closing this window does.
    connect(generate_->progressWindow, &GeneratorProgressWindow::closed, this, [this] { model_->endContinuousRun(); });
  }
  GeneratorProgressWindow& progress = *generate_->progressWindow;
  progress.setWindowTitle(QString::fromStdString(progressTitle));
  // Windows that open are placed where the grid, the lights and each other stay in sight; one the
  // user has on the screen already stays where it is.
  const bool explanationOpens = !frmactivity_ || !frmactivity_->isVisible();
  explanationWindow().setCaption(explanationTitle);
  if (explanationOpens) explanationWindow().placeBesideMainWindow();
  // On the screen before the progress window is placed, which keeps clear of it.
  bringToFront(*frmactivity_);
  if (!progress.isVisible()) openSideWindow(progress, *this);
  bringToFront(progress);
  return progress;
}

ExplanationWindow& MainWindow::explanationWindow() {
  if (!frmactivity_) frmactivity_ = new ExplainWindow(this);
  return *frmactivity_;
}

void MainWindow::requestGenerationStop() { generate_->stop.request(); }

}  // namespace nivora
