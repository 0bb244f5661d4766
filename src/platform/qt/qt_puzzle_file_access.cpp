#include "platform/qt/qt_puzzle_file_access.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <array>

namespace nivora {

bool QtPuzzleFileAccess::read(const std::string& fileName, const std::function<bool(std::string_view)>& consume) {
  const QString name = QString::fromStdString(fileName);
  if (QFileInfo(name).isDir()) return false;
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) return false;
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

}  // namespace nivora
