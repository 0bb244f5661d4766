#include "model/library/library_browser_texts.h"

namespace nivora {

const std::vector<BrowserCaption>& browserCaptions() {
  static const std::vector<BrowserCaption> captions{
      {"frmlivello", "Selezione Livello", "Select Level"},
      {"LabelL0", "Livello 0 - BANALE- numeri obbligati dalla posizione dei simili",
       "Level 0 - VERY EASY- numbers forced by position of similar"},
      {"LabelL1", "Livello 1 - FACILE - Hidden Single , Unica cella che può contenere un numero",
       "Level 1 - EASY - Hidden Single , unique cell that can contain a number"},
      {"LabelL2", "Livello 2 - MEDIO - Naked Single , Unico numero possibile per la cella ",
       "Level 2 - MEDIUM - Naked Single , unique number possible for the cell"},
      {"LabelL3", "Livello 3 - AVANZATO-Intersezioni settori-righe-colonne",
       "Level 3 - ADVANCED-Intersections blocks-rows-columns"},
      {"LabelL4", "Livello 4 - AVANZATO - coppie nude", "Level 4 - ADVANCED - naked pair"},
      {"LabelL5", "Livello 5 - DIFFICILE - coppie nascoste", "Level 5 - HARD - hidden pair"},
      {"LabelL6", "Livello 6 - DIFFICILE - triple nude/nascoste", "Level 6 - HARD - naked / hidden triple"},
      {"LabelL7", "Livello 7 - MOLTO DIFFICILE - quadruple nude/nascoste", "Level 7 - VERY HARD - hidden / naked quad"},
      {"LabelL8", "Livello 8 - MOLTO DIFFICILE - XY Wing", "Level 8 - VERY HARD - XY Wing"},
      {"LabelL9", "Livello 9 - MOLTO DIFFICILE - XYZ Wing", "Level 9 - VERY HARD - XYZ Wing"},
      {"LabelL10", "Livello 10 - MOLTO DIFFICILE - X Wing", "Level 10 - VERY HARD - X Wing"},
      {"LabelL11", "Livello 11 - MOLTO DIFFICILE - Sfordfish", "Level 11 - VERY HARD - Sfordfish"},
      {"LabelL12", "Level 12 - MOLTO DIFFICILE - Jellyfish", "Level 12 - VERY HARD - Jellyfish"},
      {"LabelL13", "Level 13 - ESTREMO - COLORI SEMPLICI", "Level 13 - EXTREME - SIMPLE COLORS"},
      {"labelL14", "Level 14 - ESTREMO - COLORI SEMPLICI Contraddizione",
       "Level 14 - EXTREME - SIMPLE COLORS Contradiction"},
      {"LabelL15", "Level 15 - ESTREMO - X-COLORI", "Level 15 - EXTREME - X-COLORS"},
      {"LabelL16", "Level 16 - ESTREMO - X-COLORI Contraddizione", "Level 16 - EXTREME - X-COLORS Contradiction"},
      {"LabelL17", "Level 17 - ESTREMO - RETTANGOLI UNICI", "Level 17 - EXTREME - Unique Rectangle"},
      {"LabelL18", "Level 18 - ESTREMO - BUGS", "Level 18 - EXTREME - BUGS"},
      {"LabelL19", "Level 19 - ESTREMO - CATENE XY", "Level 19 - EXTREME - XY-Chains"},
      {"LabelL20", "Level 20 - ESTREMO - CICLI", "Level 20 - EXTREME - Loops"},
      {"LabelL21", "Level 21 - ESTREMO - CATENE FORZATE", "Level 21 - EXTREME - Forcing Chains"},
      {"Label12", "La libreria contiene", "The library contains"},
      {"Label13", "schemi         schema selezionato", "puzzles           puzzle selected"},
      {"Label15", "dettaglio", "detail"},
      {"Label14", "difficoltà", "difficulty"},
      {"Label20", "Schemi ordinati per difficoltà decrescente", "Puzzles ordered by decreasing difficulty"},
      {"Label1", "schema nr.", "grid  id "},
  };
  return captions;
}

std::string levelLabelName(int level) {
  return level == 14 ? std::string("labelL14") : "LabelL" + std::to_string(level);
}

}  // namespace nivora
