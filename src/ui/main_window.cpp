#include "ui/main_window.h"

#include <QIcon>

namespace nivora {

QString programTitle() { return QStringLiteral("Nivora 0.1"); }

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("main"));
  setWindowTitle(programTitle());
  setWindowIcon(QIcon(QStringLiteral(":/nivora.svg")));
  resize(800, 600);
}

}  // namespace nivora
