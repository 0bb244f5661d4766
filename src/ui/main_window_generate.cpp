// The generate commands of the main window: the key "genera" and the menu item mnuadvanced make one
// puzzle, the key "continuo" fills the library until its time limit or the window's close.
#include "ui/main_window_generate.h"

#include <QAction>

#include "ui/explain/explain_window.h"
#include "ui/progress/generator_progress_window.h"

namespace nivora {

void MainWindow::wireGenerateCommands() {
  generate_ = std::make_unique<GenerateWiring>([this]() -> ExplanationWindow& {
    if (!frmactivity_) frmactivity_ = new ExplainWindow(this);
    return *frmactivity_;
  });
  GenerateServices& services = model_->generate;
  services.random = &generate_->random;
  services.explanation = &generate_->explanation;
  services.stop = &generate_->stop;
  services.clock = &generate_->clock;
  services.pump = &generate_->pump;
  services.library = [this] { return library_->store(); };
  services.showProgressWindows = [this] {
    if (!generate_->progressWindow) {
      generate_->progressWindow = new GeneratorProgressWindow(this);
      model_->generate.progress = generate_->progressWindow;
    }
    generate_->progressWindow->show();
    if (!frmactivity_) frmactivity_ = new ExplainWindow(this);
    frmactivity_->show();
  };
  if (auto* action = qobject_cast<QAction*>(controls_["mnuadvanced"]))
    connect(action, &QAction::triggered, this, [this] { model_->generateNewPuzzle(); });
}

void MainWindow::requestGenerationStop() {
  if (generate_) generate_->stop.request();
}

}  // namespace nivora
