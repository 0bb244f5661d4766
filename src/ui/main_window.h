#pragma once
#include <QMainWindow>

namespace nivora {

// The program's main window.
class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(QWidget* parent = nullptr);
};

// The window title: the program's name and version.
QString programTitle();

}  // namespace nivora
