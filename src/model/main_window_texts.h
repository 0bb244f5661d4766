#pragma once
// The fixed texts of the main window as the design sets them, and the texts the language switch
// rewrites, in both languages.
#include <array>
#include <string>
#include <vector>

#include "grid/language.h"
#include "model/control_state.h"

namespace nivora {

// One control of the main window as it stands before start-up.
struct DesignControl {
  std::string name;
  ControlState state;
};
const std::vector<DesignControl>& designControls();

// A text the language switch writes: the caption or the tooltip of one control.
struct SwitchedText {
  const char* control;
  bool toolTip;  // false: the caption
  BilingualText text;
};
const std::vector<SwitchedText>& switchedTexts();

// Toolbar buttons by index (1-based; slot 0 unused); "" is a separator.
inline constexpr std::array<const char*, 20> toolbar1Keys{
    "",       "pencil", "refresh", "modifica", "activity", "", "obbligate", "nakedpair", "hidden", "nakedtriple",
    "xywing", "xwing",  "sword",   "colori",   "chain",    "", "",          "",          "numero", "suggerisci"};
inline constexpr std::array<const char*, 14> toolbar2Keys{
    "", "open", "new", "libreria", "save", "print", "", "risolvi", "conta", "undo", "", "genera", "continuo", ""};

// The menu bar: each menu and its items, in order.
struct MenuDesign {
  const char* name;
  std::vector<const char*> items;
};
const std::vector<MenuDesign>& menuBarDesign();

// Resource paths of the pictures the model swaps.
inline constexpr const char* pictureFlagUk = ":/pictures/flag_uk.svg";
inline constexpr const char* pictureFlagIt = ":/pictures/flag_it.svg";
inline constexpr const char* pictureClockDesign = ":/pictures/clock_start.svg";
inline constexpr const char* pictureClockRunning = ":/pictures/clock_running.svg";
inline constexpr const char* pictureClockStopped = ":/pictures/clock_stopped.svg";

// Messages and tooltips chosen by the language at the moment they are written.
std::string refusalWhileGoText(Language language);
std::string noPuzzleLoadedText(Language language);
std::string editKeyToolTip(Language language, bool editModeOn);
// A command that would put a puzzle into the grid, or read or change the puzzle, while continuous
// generation runs.
std::string refusalWhileGeneratingText(Language language);
// A command that would start another use of the library while one waits for it.
std::string refusalWhileLibraryInUseText(Language language);
// The titles of the windows of continuous generation: its progress window and the explanation
// window, which shows the reduction of the last puzzle made.
std::string generationProgressTitle(Language language);
std::string generationReductionTitle(Language language);
// The busy label's text while a puzzle loads.
std::string loadingText(Language language);

}  // namespace nivora
