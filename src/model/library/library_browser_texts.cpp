/*
 * Holds the library browser's fixed captions as a table that pairs each control's objectName with
 * its English and Italian text. The table is built on the first call and then handed out by
 * reference. It also maps a level number to the name of that level's label. Code that looks up a
 * level's caption by name should build the name with levelLabelName, because level 14's label does
 * not follow the pattern of the others.
 */
#include "model/library/library_browser_texts.h"

namespace nivora {

const std::vector<BrowserCaption>& browserCaptions() {
  // A function-local static: it is built once on the first call and lives until the program exits,
  // so the reference that callers keep stays valid. Entries are in window order, not sorted by
  // name, so a lookup by control has to scan the table. In each pair the English text comes first
  // and the Italian second.
  static const std::vector<BrowserCaption> captions{
      {"frmlivello", {"Select Level", "Selezione Livello"}},
      {"LabelL0",
       {"Level 0 - VERY EASY- numbers forced by position of similar",
        "Livello 0 - BANALE- numeri obbligati dalla posizione dei simili"}},
      {"LabelL1",
       {"Level 1 - EASY - Hidden Single , unique cell that can contain a number",
        "Livello 1 - FACILE - Hidden Single , Unica cella che può contenere un numero"}},
      {"LabelL2",
       {"Level 2 - MEDIUM - Naked Single , unique number possible for the cell",
        "Livello 2 - MEDIO - Naked Single , Unico numero possibile per la cella "}},
      {"LabelL3",
       {"Level 3 - ADVANCED-Intersections blocks-rows-columns",
        "Livello 3 - AVANZATO-Intersezioni settori-righe-colonne"}},
      {"LabelL4", {"Level 4 - ADVANCED - naked pair", "Livello 4 - AVANZATO - coppie nude"}},
      {"LabelL5", {"Level 5 - HARD - hidden pair", "Livello 5 - DIFFICILE - coppie nascoste"}},
      {"LabelL6", {"Level 6 - HARD - naked / hidden triple", "Livello 6 - DIFFICILE - triple nude/nascoste"}},
      {"LabelL7",
       {"Level 7 - VERY HARD - hidden / naked quad", "Livello 7 - MOLTO DIFFICILE - quadruple nude/nascoste"}},
      {"LabelL8", {"Level 8 - VERY HARD - XY Wing", "Livello 8 - MOLTO DIFFICILE - XY Wing"}},
      {"LabelL9", {"Level 9 - VERY HARD - XYZ Wing", "Livello 9 - MOLTO DIFFICILE - XYZ Wing"}},
      {"LabelL10", {"Level 10 - VERY HARD - X Wing", "Livello 10 - MOLTO DIFFICILE - X Wing"}},
      {"LabelL11", {"Level 11 - VERY HARD - Sfordfish", "Livello 11 - MOLTO DIFFICILE - Sfordfish"}},
      {"LabelL12", {"Level 12 - VERY HARD - Jellyfish", "Level 12 - MOLTO DIFFICILE - Jellyfish"}},
      {"LabelL13", {"Level 13 - EXTREME - SIMPLE COLORS", "Level 13 - ESTREMO - COLORI SEMPLICI"}},
      {"labelL14",
       {"Level 14 - EXTREME - SIMPLE COLORS Contradiction", "Level 14 - ESTREMO - COLORI SEMPLICI Contraddizione"}},
      {"LabelL15", {"Level 15 - EXTREME - X-COLORS", "Level 15 - ESTREMO - X-COLORI"}},
      {"LabelL16", {"Level 16 - EXTREME - X-COLORS Contradiction", "Level 16 - ESTREMO - X-COLORI Contraddizione"}},
      {"LabelL17", {"Level 17 - EXTREME - Unique Rectangle", "Level 17 - ESTREMO - RETTANGOLI UNICI"}},
      {"LabelL18", {"Level 18 - EXTREME - BUGS", "Level 18 - ESTREMO - BUGS"}},
      {"LabelL19", {"Level 19 - EXTREME - XY-Chains", "Level 19 - ESTREMO - CATENE XY"}},
      {"LabelL20", {"Level 20 - EXTREME - Loops", "Level 20 - ESTREMO - CICLI"}},
      {"LabelL21", {"Level 21 - EXTREME - Forcing Chains", "Level 21 - ESTREMO - CATENE FORZATE"}},
      {"Label12", {"The library contains", "La libreria contiene"}},
      {"Label13", {"puzzles           puzzle selected", "schemi         schema selezionato"}},
      {"Label15", {"detail", "dettaglio"}},
      {"Label14", {"difficulty", "difficoltà"}},
      {"Label20", {"Puzzles ordered by decreasing difficulty", "Schemi ordinati per difficoltà decrescente"}},
      {"Label1", {"grid  id ", "schema nr."}},
  };
  // Callers get the shared table itself, not a copy.
  return captions;
}

// Example: level 3 gives "LabelL3"; level 14 gives "labelL14" with a lowercase first letter, which
// matches the table's entry. No range check is made: level 22 yields "LabelL22", a name no caption
// in the table carries.
std::string levelLabelName(int level) {
  return level == 14 ? std::string("labelL14") : "LabelL" + std::to_string(level);
}

}  // namespace nivora
