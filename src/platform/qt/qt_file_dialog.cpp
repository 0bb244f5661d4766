#include "platform/qt/qt_file_dialog.h"

#include <QFileDialog>

#include "platform/dialog_filter.h"

namespace nivora {

namespace {

std::optional<std::string> chosen(const QString& name) {
  if (name.isEmpty()) return std::nullopt;
  return name.toStdString();
}

std::string extensionOf(const QString& qtFilterEntry) { return firstPatternExtension(qtFilterEntry.toStdString()); }

// A name typed without an extension takes that of the filter chosen when the name is taken, from
// the dialog itself: its question before it replaces a file then asks about the file written.
class SaveDialog final : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

 protected:
  void accept() override {
    setDefaultSuffix(QString::fromStdString(extensionOf(selectedNameFilter())));
    QFileDialog::accept();
  }
};

}  // namespace

std::optional<std::string> QtFileDialog::chooseFileToOpen(std::string_view filter) {
  return chosen(
      QFileDialog::getOpenFileName(parent_, QString(), QString(), QString::fromStdString(qtNameFilter(filter))));
}

std::optional<SaveChoice> QtFileDialog::chooseFileToSave(std::string_view filter, const std::string& proposedName) {
  SaveDialog dialog(parent_, QString(), QString::fromStdString(proposedName),
                    QString::fromStdString(qtNameFilter(filter)));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // A dialog of the system's own takes the suffix when it shows and when the user changes the filter.
  dialog.setDefaultSuffix(QString::fromStdString(extensionOf(dialog.selectedNameFilter())));
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& entry) {
    dialog.setDefaultSuffix(QString::fromStdString(extensionOf(entry)));
  });
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const std::optional<std::string> name = chosen(dialog.selectedFiles().value(0));
  if (!name) return std::nullopt;
  return SaveChoice{*name, extensionOf(dialog.selectedNameFilter())};
}

}  // namespace nivora
