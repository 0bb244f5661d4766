#pragma once
// The open and save dialogs of the puzzle files. The window side shows the toolkit's dialogs; tests
// script the answers.
#include <optional>
#include <string>
#include <string_view>

namespace nivora {

class FileDialogService {
 public:
  virtual ~FileDialogService() = default;
  // The filters are kept as "description|patterns|description|patterns" with ";" between
  // patterns. Each call returns the chosen file name, or nothing when the user cancelled.
  virtual std::optional<std::string> chooseFileToOpen(std::string_view filter) = 0;
  // The dialog proposes `proposedName` as the file name.
  virtual std::optional<std::string> chooseFileToSave(std::string_view filter, const std::string& proposedName) = 0;
};

}  // namespace nivora
