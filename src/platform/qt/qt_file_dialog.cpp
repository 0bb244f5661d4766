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
  // A name typed with an extension keeps it, and the extension chooses the format; a name without
  // one takes the chosen filter's.
  QString chosenFilter;
  const std::optional<std::string> name =
      chosen(QFileDialog::getSaveFileName(parent_, QString(), QString::fromStdString(proposedName),
                                          QString::fromStdString(qtNameFilter(filter)), &chosenFilter));
  if (!name) return name;
  return withFilterExtension(*name, chosenFilter.toStdString());
}

}  // namespace nivora
