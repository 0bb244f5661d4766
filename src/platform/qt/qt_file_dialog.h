#pragma once
// The toolkit's open and save dialogs for puzzle files.
#include "platform/file_dialog.h"

class QWidget;

namespace nivora {

class QtFileDialog final : public FileDialogService {
 public:
  explicit QtFileDialog(QWidget* parent) : parent_(parent) {}
  std::optional<std::string> chooseFileToOpen(std::string_view filter) override;
  std::optional<SaveChoice> chooseFileToSave(std::string_view filter, const std::string& proposedName) override;

 private:
  QWidget* parent_;
};

}  // namespace nivora
