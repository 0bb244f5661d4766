#include "platform/qt/qt_file_dialog.h"

#include <QFileDialog>

#include "platform/dialog_filter.h"

namespace nivora {

namespace {

std::optional<std::string> chosen(const QString& name) {
  if (name.isEmpty()) return std::nullopt;
  return name.toStdString();
}

}  // namespace

std::optional<std::string> QtFileDialog::chooseFileToOpen(std::string_view filter) {
  return chosen(
      QFileDialog::getOpenFileName(parent_, QString(), QString(), QString::fromStdString(qtNameFilter(filter))));
}

std::optional<std::string> QtFileDialog::chooseFileToSave(std::string_view filter, const std::string& proposedName) {
  // No default suffix: the name as typed chooses the format, not the filter.
  return chosen(QFileDialog::getSaveFileName(parent_, QString(), QString::fromStdString(proposedName),
                                             QString::fromStdString(qtNameFilter(filter))));
}

}  // namespace nivora
