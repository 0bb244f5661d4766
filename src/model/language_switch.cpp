// The flag button: every fixed text of the main window changes to the other language.
#include "grid/language.h"
#include "model/main_window_model.h"
#include "model/main_window_texts.h"

namespace nivora {

void MainWindowModel::cmdlan_Click() {
  if (refused(Command::language)) return;
  const bool toItalian = grid_.language == english;
  if (toItalian) {
    setControlPicture("cmdlan", control("cmduk").picture);
    grid_.language = italian;
  }
  for (const SwitchedText& t : switchedTexts()) {
    const std::string& text = t.text.in(toItalian ? italian : english);
    if (t.toolTip)
      setControlToolTip(t.control, text);
    else
      setControlText(t.control, text);
  }
  if (!toItalian) {
    setControlPicture("cmdlan", control("cmdit").picture);
    grid_.language = english;
  }
}

}  // namespace nivora
