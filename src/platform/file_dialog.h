#pragma once
// The open and save dialogs of the puzzle files. The window side shows the toolkit's dialogs; tests
// script the answers.
#include <optional>
#include <string>
#include <string_view>

namespace nivora {

// What the user chose in the save dialog: the file name as the dialog gives it back, and the
// extension of the filter chosen there ("sav" for "Puzzle salvati (*.sav)"). A dialog may already
// have added that extension to a name typed without one, and asked about replacing the file of
// that name.
struct SaveChoice {
  std::string name;
  std::string filterExtension;
};

class FileDialogService {
 public:
  virtual ~FileDialogService() = default;
  // The filters are kept as "description|patterns|description|patterns" with ";" between
  // patterns. Each call returns the choice, or nothing when the user cancelled.
  virtual std::optional<std::string> chooseFileToOpen(std::string_view filter) = 0;
  // The dialog proposes `proposedName` as the file name.
  virtual std::optional<SaveChoice> chooseFileToSave(std::string_view filter, const std::string& proposedName) = 0;
};

}  // namespace nivora
