#pragma once
// The fixed texts of the library browser: its captions in both languages, chosen when the window
// is created, and the texts that exist in Italian only.
#include <array>
#include <string>
#include <vector>

#include "grid/language.h"

namespace nivora {

struct BrowserCaption {
  const char* control;  // objectName of the control; "frmlivello" is the window's title
  BilingualText caption;
};
// The window, the 22 level labels (LabelL0 .. LabelL21, level 14's named labelL14) and the labels.
const std::vector<BrowserCaption>& browserCaptions();

// The name of level k's label.
std::string levelLabelName(int level);

// The buttons: first, previous, next, last record and load, in Italian in both languages.
struct BrowserButton {
  const char* control;
  const char* caption;
};
inline constexpr std::array<BrowserButton, 5> browserButtons{{{"Command5", "primo record"},
                                                              {"Command2", "precedente"},
                                                              {"Command3", "successivo"},
                                                              {"Command4", "ultimo record"},
                                                              {"Command1", "carica schema"}}};

inline constexpr const char* recordOutOfRangeText = "record fuori dal campo";
inline constexpr const char* severalSolutionsText = "more then 1 solution";

}  // namespace nivora
