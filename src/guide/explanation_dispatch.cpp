// The explain picture: the explanation window is captioned and placed, then the explainer of the
// pending step's key runs inside the step's wait.
#include "guide/guided_solving.h"
#include "guide/technique_table.h"
#include "model/main_window_model.h"
#include "platform/explanation_window.h"

namespace nivora {

void GuidedSolving::explainStep() {
  // Explained again while an explanation holds the grid, the step would be explained from a
  // position that is not the puzzle's.
  if (main_.refused(Command::explain)) return;
  ExplanationWindow& window = frmactivity();
  window.setCaption(text("Explanations - Clik on green traffic lights to proceed",
                         "Spiegazioni- Clik sul semaforo verde per procedere"));
  window.placeBesideMainWindow();
  GuidedProcedure explainer = explainerFor(step().techniqueKey);
  if (!explainer) return;
  commandEpochs_.push_back(puzzleEpoch_);
  explainer(*this);
  commandEpochs_.pop_back();
}

}  // namespace nivora
