#pragma once
// The library browser without widgets: the user picks a level, the browser lists that level's
// records from the most to the least difficult, shows one chosen at random in a preview grid, steps
// through them and loads the one shown into the main window. The window renders this state and
// forwards its events to the handlers.
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "batch/library_store.h"
#include "model/command_gate.h"

namespace nivora {

class LibraryAccess;
class MainWindowModel;
class MessageBoxService;

struct PreviewBox {
  std::string text;
  bool visible = false;
};

class LibraryBrowserModel {
 public:
  // `messages` shows the browser's own message boxes, over the browser, and why the library cannot
  // be used. While a command waits for another program's lock on the library, the library's own
  // answer between two tries goes on (the main window's lets its events through), until the
  // browser is closed.
  LibraryBrowserModel(MainWindowModel& main, LibraryAccess& library, MessageBoxService& messages);

  // Layout and captions in the main window's language of this moment; the preview hidden.
  void Form_Load();
  // Level k chosen: its records are listed and one of them, chosen at random, is shown.
  void Option1_Click(int k);
  // Writes the record-number box; a text that differs from the box's shows that record. When the
  // library refuses the read, the box goes back to the number of the record still shown.
  void setNumeroselezionato(const std::string& text);
  // Shows the record whose 1-based number the record-number box holds.
  void numeroselezionato_Change();
  void Command5_Click();  // "primo record"
  void Command2_Click();  // "precedente"
  void Command3_Click();  // "successivo"
  void Command4_Click();  // "ultimo record"
  // "carica schema": loads the record shown into the main window, after checking that it exists
  // and holds a puzzle.
  void Command1_Click();

  // A command is running: another command of the browser that comes meanwhile is not run (while
  // the library is waited for, the main window's gate refuses it with a message).
  bool busy() const { return busy_; }
  // The window is to close: a wait for the library ends, and the window closes once the command
  // returns.
  void requestClose() { closeRequested_ = true; }
  // The window was opened again before the command returned: it stays, and its wait goes on.
  void withdrawClose() { closeRequested_ = false; }
  bool closeRequested() const { return closeRequested_; }

  // The caption of a control by objectName ("frmlivello" is the window's title).
  const std::string& caption(const std::string& control) const;
  const PreviewBox& preview(int c) const { return preview_.at(static_cast<std::size_t>(c)); }

  // The text boxes.
  std::string livelloscelto;      // the chosen level
  std::string numerototale;       // the number of records of that level
  std::string numeroselezionato;  // the 1-based number of the record shown
  std::string id;                 // its running number (progressivo)
  std::string dettagliotxt;       // its per-level detail
  std::string difftxt;            // its difficulty
  int contatore = 0;              // the number of records of the level listed

  // A number in [0, 1) for the random choice of the first record shown; seeded once from the time.
  std::function<double()> rnd;
  // The state changed: the window redraws.
  std::function<void()> onChanged;
  // The load closes the window.
  std::function<void()> onClose;

 private:
  enum class Showing { shown, refused, nothing };

  void changed();
  // Runs a read of the library. False when the library cannot be opened or refuses the read
  // (another program holds it), after saying why over the browser; true, having read nothing, when
  // there is no library.
  bool readLibrary(const std::function<void(LibraryStore&)>& read);
  // Writes the record-number box and shows that record, as setNumeroselezionato does.
  void showNumber(const std::string& text);
  // True, after the gate's message over the browser, when a command that reads the library may not
  // run now.
  bool refusedNow(Command command);
  // Shows the record the record-number box names; `refused` when the library refused the read.
  Showing showNumberedRecord();
  // No record is shown: the preview and the record's figures are empty.
  void clearShownRecord();
  // The record listed at 1-based position n, or nothing; `refused` tells a library that refused
  // the read (and said why).
  std::optional<LibraryRecord> recordAt(int n, bool* refused = nullptr);

  MainWindowModel& main_;
  LibraryAccess& library_;
  MessageBoxService& messages_;
  bool busy_ = false;
  bool closeRequested_ = false;
  std::string shownNumber_;  // the record-number box's text for the record shown, "" for none
  std::map<std::string, std::string, std::less<>> captions_;
  std::array<PreviewBox, 81> preview_{};
  std::vector<LibraryRowId> ids_;  // the level's records, most difficult first
};

}  // namespace nivora
