/*
 * Builds the main window's fixed tables once each and hands out references to them: every
 * control's state before start-up, the captions and tooltips the language switch rewrites, the
 * menu bar's layout, and the messages and titles worded in the language given. Each table is a
 * function-local static, made on its first call and shared by every later caller, so the
 * references stay valid for the program's life. The message functions build a fresh string each
 * call, so the text follows the language in force when it is written.
 */
#include "model/main_window_texts.h"

#include "grid/language.h"

namespace nivora {

namespace {

// A control with only a caption and a visibility; every other field keeps ControlState's defaults.
ControlState caption(std::string text, bool visible = true) {
  ControlState s;
  s.text = std::move(text);
  s.visible = visible;
  return s;
}

// A picture control: its resource path and tooltip, with its caption left at the default.
ControlState picture(std::string path, std::string toolTip, bool visible = true) {
  ControlState s;
  s.picture = std::move(path);
  s.toolTip = std::move(toolTip);
  s.visible = visible;
  return s;
}

// Builds the list in a fixed order: the listed controls, then Check1, Timer2, the level labels,
// the palette colours and one key per toolbar button. The controls that start hidden are set so
// here, for example Label3 and Text5 (the step digit) and the whole traffic light.
std::vector<DesignControl> buildDesign() {
  std::vector<DesignControl> d = {
      // Menus and their items.
      {"mnufile", caption("File")},
      {"mnuopen", caption("Open")},
      {"mnusave", caption("Save")},
      {"mnunew", caption("New blank")},
      {"mnuprint", caption("Print")},
      {"mnulibreria", caption("Open library")},
      {"mnuview", caption("View")},
      {"mnupencil", caption("Show Pencil Marks")},
      {"mnurefresh", caption("Refresh Pencil Marks")},
      {"mnuedit", caption("Edit pencil marks")},
      {"mnuactivity", caption("Show activity")},
      {"mnuhints", caption("Hints")},
      {"mnuposition", caption("Suggest position")},
      {"mnunumber", caption("Show number")},
      {"mnutecniche", caption("Tecniques")},
      {"mnurestricted", caption("Intersections")},
      {"mnunakedpair", caption("Naked Pair")},
      {"mnuhidden", caption("Hidden pair")},
      {"mnutriplet", caption("Naked-Hidden triple-quad")},
      {"mnuxy", caption("XY-XYZ Wing")},
      {"mnuxwing", caption("X Wing")},
      {"mnusword", caption("Sword Fish -JellyFish")},
      {"mnucolori", caption("Colouring")},
      {"mnuchain", caption("Loops - Chains")},
      {"mnutools", caption("Tools")},
      {"mnusolve", caption("Solve")},
      {"mnugenerator", caption("Generator")},
      {"mnuadvanced", caption("Advanced")},
      // Toolbars.
      {"Toolbar1", caption("")},
      {"Toolbar2", caption("")},
      // Labels and text boxes.
      {"Label3", caption("number", false)},
      {"Text5", caption("", false)},
      {"lblfile", caption("filled")},
      {"txtesposti", caption("")},
      {"Label1", caption("empty")},
      {"txtvuoti", caption("")},
      {"txthint", caption("")},
      {"txtlivello", caption("")},
      {"txtlivello1", caption("")},
      {"testototale", caption("")},
      {"filetxt", caption("")},
      {"bkglabel", caption("", false)},
      {"Label5", caption("grid id")},
      {"txtprogressivo", caption("")},
      {"testolivello", caption("", false)},
      {"tempo", caption("", false)},
      {"txtnumeri", caption("", false)},
      {"txttotale", caption("", false)},
      {"txtsuper", caption("", false)},
      {"txtdettaglio", caption("", false)},
      {"txtstringa", caption("", false)},
      // Traffic light.
      {"Pictgo", picture(":/pictures/light_go.svg", "go", false)},
      {"Pictalt", picture(":/pictures/light_stop.svg", "", false)},
      {"Picthelp", picture(":/pictures/light_help.svg", "explain", false)},
      // Game clock.
      {"tempotot", caption("0")},
      {"picstart", picture(pictureClockDesign, "start timer")},
      {"Picture2", picture(":/pictures/clock_reset.svg", "reset timer")},
      {"picrosso", picture(pictureClockRunning, "", false)},
      {"picverde", picture(pictureClockStopped, "", false)},
      // Buttons.
      {"cmdlan", picture(pictureFlagIt, "italiano")},
      {"cmduk", picture(pictureFlagUk, "", false)},
      {"cmdit", picture(pictureFlagIt, "", false)},
      {"cmdimpossibili", caption("candidati impossibili")},
      {"Cmdtest", caption("testa il tuo pc", false)},
      {"cmdnice", caption("nice loops", false)},
      {"Frame1", caption("")},
  };
  // Built apart because caption() cannot set checked: Check1 starts checked but hidden.
  ControlState check = caption("genera schemi supersimmetrici", false);
  check.checked = true;
  d.push_back({"Check1", check});
  // Timer2 starts hidden and disabled, so the game clock does not tick until something enables it.
  ControlState timer;
  timer.visible = false;
  timer.enabled = false;
  d.push_back({"Timer2", timer});
  // 22 hidden, blank level labels, liv_0 through liv_21 inclusive.
  for (int L = 0; L <= 21; ++L) d.push_back({"liv_" + std::to_string(L), caption("", false)});
  // Nine palette boxes colore_0..colore_8; only the last, k == 8, is captioned "X", the others are
  // blank.
  for (int k = 0; k <= 8; ++k) d.push_back({"colore_" + std::to_string(k), caption(k == 8 ? "X" : "")});

  // English tooltips of every non-separator key of toolbar1Keys and toolbar2Keys (15 and 10, so 25
  // entries); the key name also picks the button's picture.
  const std::vector<std::pair<const char*, const char*>> toolbarTips = {
      {"pencil", "pencil marks"},
      {"refresh", "refresh pencil marks"},
      {"modifica", "edit pencil marks"},
      {"activity", "activity log"},
      {"obbligate", "intersections"},
      {"nakedpair", "naked pair"},
      {"hidden", "hidden pair"},
      {"nakedtriple", "naked_hidden triple-quad"},
      {"xywing", "XY-XYZ Wing "},
      {"xwing", "X Wing"},
      {"sword", "swordfish-jellyfish"},
      {"colori", "colors"},
      {"chain", "loops - chains"},
      {"numero", "show hint number"},
      {"suggerisci", "hint"},
      {"open", "open"},
      {"new", "new"},
      {"libreria", "library"},
      {"save", "save"},
      {"print", "print"},
      {"risolvi", "solution"},
      {"conta", "count solutions"},
      {"undo", "from scratch"},
      {"genera", "generator"},
      {"continuo", "continuous generator"},
  };
  // Each key's picture path comes from its name, e.g. "open" gives ":/toolbar/open.svg".
  for (const auto& [key, tip] : toolbarTips) {
    ControlState s = picture(std::string(":/toolbar/") + key + ".svg", tip);
    // The continuous-generation key starts hidden; Frame1_DblClick is what shows or hides it.
    if (std::string(key) == "continuo") s.visible = false;
    d.push_back({key, s});
  }
  return d;
}

}  // namespace

// Built on the first call only; every call returns the same vector.
const std::vector<DesignControl>& designControls() {
  static const std::vector<DesignControl> design = buildDesign();
  return design;
}

// Each entry names a control, whether its tooltip or its caption is written, and the English and
// Italian texts. Captions absent here, such as mnufile or mnunakedpair, keep their design text in
// both languages. Some English texts differ from the design captions: mnunumber is designed "Show
// number" but reads "Suggest number" once this table is applied in English. The cmdlan tooltip
// names the language the button switches to, "italiano" while English is in force.
const std::vector<SwitchedText>& switchedTexts() {
  static const std::vector<SwitchedText> texts = {
      // Menu captions.
      {"mnuopen", false, {"Open", "Apri"}},
      {"mnusave", false, {"Save", "Salva"}},
      {"mnunew", false, {"New blank", "Nuovo"}},
      {"mnuprint", false, {"Print", "Stampa"}},
      {"mnulibreria", false, {"Open library", "Libreria"}},
      {"mnuview", false, {"View", "Visualizza"}},
      {"mnupencil", false, {"Show pencil marks", "Mostra candidati"}},
      {"mnurefresh", false, {"Refresh pencil marks", "Rigenera candidati"}},
      {"mnuedit", false, {"Edit pencil marks", "Modifica candidati"}},
      {"mnuactivity", false, {"Show activity", "Mostra attivita'"}},
      {"mnuhints", false, {"Hints", "Suggerimenti"}},
      {"mnuposition", false, {"Suggest position", "suggerisci posizione"}},
      {"mnunumber", false, {"Suggest number", "suggerisci numero"}},
      {"mnutecniche", false, {"Tecniques", "Tecniche"}},
      {"mnurestricted", false, {"Intersections", "Intersezioni"}},
      {"mnucolori", false, {"Coloring", "Colori"}},
      {"mnuchain", false, {"Forcing chain", "Catene forzate"}},
      {"mnutools", false, {"Tools", "Strumenti"}},
      {"mnusolve", false, {"Solve", "Risolvi"}},
      {"mnugenerator", false, {"Generator", "Generatore"}},
      {"mnuadvanced", false, {"Advanced", "Avanzato"}},
      // Label captions.
      {"Label3", false, {"number", "numero"}},
      {"lblfile", false, {"filled", "esposti"}},
      {"Label1", false, {"empty", "vuoti"}},
      {"Label5", false, {"grid id", "schema"}},
      // Tooltips of the first toolbar (the edit key follows the edit mode instead).
      {"pencil", true, {"pencil marks", "candidati"}},
      {"refresh", true, {"refresh pencil marks", "rigenera candidati"}},
      {"activity", true, {"activity log", "log attività"}},
      {"obbligate", true, {"intersections", "intersezioni"}},
      {"nakedpair", true, {"naked pair", "doppia nuda"}},
      {"hidden", true, {"hidden pair", "doppia nascosta"}},
      {"nakedtriple", true, {"naked_hidden triple-quad", "triple quadruple"}},
      {"xywing", true, {"XY-XYZ Wing ", "XY-XYZ Wing"}},
      {"xwing", true, {"X Wing", "X Wing"}},
      {"sword", true, {"swordfish-jellyfish", "swordfish-jellyfish"}},
      {"colori", true, {"colors", "colori"}},
      {"chain", true, {"loops - chains", "cicli - catene forzate"}},
      {"numero", true, {"show hint number", "mostra suggerimento"}},
      {"suggerisci", true, {"hint", "suggerisci"}},
      // Tooltips of the second toolbar.
      {"open", true, {"open", "apri"}},
      {"new", true, {"new", "nuovo"}},
      {"libreria", true, {"library", "libreria"}},
      {"save", true, {"save", "salva"}},
      {"print", true, {"print", "stampa"}},
      {"risolvi", true, {"solution", "risolvi"}},
      {"conta", true, {"count solutions", "conta soluzioni"}},
      {"undo", true, {"from scratch", "rigenera schema"}},
      {"genera", true, {"generator", "generatore"}},
      {"continuo", true, {"continuous generator", "generatore continuo"}},
      // Tooltips of buttons and pictures.
      {"cmdlan", true, {"italiano", "english"}},
      {"Cmdtest", true, {"test your pc", "testa il tuo pc"}},
      {"cmdimpossibili", true, {"UR - BUGS", "UR - BUGS"}},
      {"Pictgo", true, {"go", "procedi"}},
      {"Picthelp", true, {"explain", "spiega"}},
  };
  return texts;
}

// The menus in menu-bar order, each with its items top to bottom; every name used here is also one
// of the design controls.
const std::vector<MenuDesign>& menuBarDesign() {
  static const std::vector<MenuDesign> menus = {
      {"mnufile", {"mnuopen", "mnusave", "mnunew", "mnuprint", "mnulibreria"}},
      {"mnuview", {"mnupencil", "mnurefresh", "mnuedit", "mnuactivity"}},
      {"mnuhints", {"mnuposition", "mnunumber"}},
      {"mnutecniche",
       {"mnurestricted", "mnunakedpair", "mnuhidden", "mnutriplet", "mnuxy", "mnuxwing", "mnusword", "mnucolori",
        "mnuchain"}},
      {"mnutools", {"mnusolve"}},
      {"mnugenerator", {"mnuadvanced"}},
  };
  return menus;
}

// Shown when a command is refused while the green traffic light waits for its click; pickLanguage
// is given the English text first, then the Italian.
std::string refusalWhileGoText(Language language) {
  return pickLanguage(language, "to proceed, click on green traffic light",
                      "per procedere, cliccare sul semaforo verde");
}

// The refusal while continuous generation runs tells the user to close its window, since closing
// the progress window is what ends the run.
std::string refusalWhileGeneratingText(Language language) {
  return pickLanguage(language, "The continuous generator is running: close its window to stop it first.",
                      "Il generatore continuo è in funzione: chiudi prima la sua finestra per fermarlo.");
}

// The refusal while the library is waiting asks for a retry rather than queueing the command.
std::string refusalWhileLibraryInUseText(Language language) {
  return pickLanguage(language, "Waiting for the library: try again once it has answered.",
                      "In attesa della libreria: riprova quando avrà risposto.");
}

// Title of the progress window that lists the puzzles a continuous run stored.
std::string generationProgressTitle(Language language) {
  return pickLanguage(language, "Continuous generator - puzzles stored in the library",
                      "Generatore continuo - schemi salvati nella libreria");
}

// Title of the explanation window while a continuous run writes the reduction of its last puzzle
// there.
std::string generationReductionTitle(Language language) {
  return pickLanguage(language, "Continuous generator - reduction of the last puzzle made",
                      "Generatore continuo - riduzione dell'ultimo schema generato");
}

// The message isPuzzleLoaded shows before returning false.
std::string noPuzzleLoadedText(Language language) {
  return pickLanguage(language, "no puzzle loaded", "nessun schema caricato");
}

// The busy label's text while a puzzle loads, worded in the language of that moment.
std::string loadingText(Language language) { return pickLanguage(language, "loading ...", "caricamento ..."); }

// The edit key's tooltip names what the next click does: with edit mode on it offers to freeze the
// marks, with it off it offers to edit them. That is why this key is left out of switchedTexts.
std::string editKeyToolTip(Language language, bool editModeOn) {
  return editModeOn ? pickLanguage(language, "freeze pencil marks", "blocca candidati")
                    : pickLanguage(language, "edit pencil marks", "modifica candidati");
}

}  // namespace nivora
