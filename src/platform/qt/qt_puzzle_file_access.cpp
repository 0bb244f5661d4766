#include "platform/qt/qt_puzzle_file_access.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <array>

namespace nivora {

bool QtPuzzleFileAccess::read(const std::string& fileName, const std::function<bool(std::string_view)>& consume) {
  const QString name = QString::fromStdString(fileName);
  // Only a regular file can hold a puzzle. The type is checked before the open, since opening a
  // FIFO without a writer blocks in the open itself, and a device can stream without end.
  if (!QFileInfo(name).isFile()) return false;
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) return false;
  // Replaced by something else between the check and the open.
  if (file.isSequential()) return false;
  std::array<char, 4096> buffer;
  for (;;) {
    const qint64 n = file.read(buffer.data(), static_cast<qint64>(buffer.size()));
    if (n < 0) return false;
    if (n == 0) return true;
    if (!consume(std::string_view(buffer.data(), static_cast<std::size_t>(n)))) return true;
  }
}

bool QtPuzzleFileAccess::replace(const std::string& fileName, std::string_view content) {
  QSaveFile file(QString::fromStdString(fileName));
  if (!file.open(QIODevice::WriteOnly)) return false;
  const auto size = static_cast<qint64>(content.size());
  if (file.write(content.data(), size) != size) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

bool QtPuzzleFileAccess::exists(const std::string& fileName) {
  const QFileInfo info(QString::fromStdString(fileName));
  // A link that points nowhere is something there too.
  return info.exists() || info.isSymLink();
}

}  // namespace nivora
