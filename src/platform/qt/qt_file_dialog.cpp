#include "platform/qt/qt_file_dialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

#include "platform/dialog_filter.h"

namespace nivora {

namespace {

std::optional<std::string> chosen(const QString& name) {
  if (name.isEmpty()) return std::nullopt;
  return name.toStdString();
}

std::string extensionOf(const QString& qtFilterEntry) { return firstPatternExtension(qtFilterEntry.toStdString()); }

// A name typed without an extension takes the chosen filter's from the dialog itself, before the
// dialog's own question whether to replace the file, which then asks about the file written. A
// folder's name is left alone: it opens the folder. A dialog of the system's own asks before its
// name comes back, so it gives the name as typed, and the program adds the extension to it then.
class SaveDialog final : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

  // Whether the toolkit's own dialog shows rather than the system's: only the toolkit's has its
  // file name box.
  bool toolkitsOwn() const { return findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) != nullptr; }
  void takeTheChosenFiltersExtension() { setDefaultSuffix(QString::fromStdString(extensionOf(selectedNameFilter()))); }

 protected:
  void accept() override {
    // With a suffix set, the dialog would look for a folder of the typed name with the suffix
    // added, in the program's working folder rather than its own: the name is looked at without.
    setDefaultSuffix(QString());
    if (toolkitsOwn() && !QFileInfo(selectedFiles().value(0)).isDir()) takeTheChosenFiltersExtension();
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
  // While the user types, the dialog completes and selects names as they will be saved.
  dialog.takeTheChosenFiltersExtension();
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog] { dialog.takeTheChosenFiltersExtension(); });
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  if (!dialog.toolkitsOwn()) dialog.setDefaultSuffix(QString());
  const std::optional<std::string> name = chosen(dialog.selectedFiles().value(0));
  if (!name) return std::nullopt;
  return SaveChoice{*name, extensionOf(dialog.selectedNameFilter())};
}

}  // namespace nivora
