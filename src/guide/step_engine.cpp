// The hint command and its step engine.
#include "grid/refresh_chain.h"
#include "guide/guided_solving.h"
#include "guide/technique_table.h"
#include "guide/techniques/guided_singles.h"
#include "model/main_window_model.h"

namespace nivora {

void GuidedSolving::mnuposition_Click() {
  if (main_.refused(Command::hint) || !main_.isPuzzleLoaded()) return;
  runGuidedCommand([this] { findNextStep(); });
}

void GuidedSolving::findNextStep() {
  // A pencil mark typed by the user that its houses already exclude must not make a single.
  pruneCandidates(grid());
  buildPositionTables(grid());
  main_.ins_data = false;
  if (runGuidedSingles(*this)) return;
  for (const EngineApplier& entry : engineAppliers()) {
    step().techniqueKey = entry.key;
    if (!entry.applier) continue;
    entry.applier(*this);
    if (grid().stepFound || stepAbandoned()) return;
  }
}

}  // namespace nivora
