#pragma once
// What one named control of the main window shows: a menu item, toolbar key, label, text box,
// button, picture or timer.
#include <string>

namespace nivora {

struct ControlState {
  std::string text;  // caption of a menu item, label or button; text of a text box
  std::string toolTip;
  std::string picture;  // resource path of the picture shown; "" for none
  bool visible = true;
  bool checked = false;  // menu check mark, pressed toolbar key, ticked check box
  bool enabled = true;   // for a timer: ticking
};

}  // namespace nivora
