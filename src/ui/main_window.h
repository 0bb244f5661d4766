#pragma once
// The program's main window: a thin view of the MainWindowModel. Every control carries its name as
// objectName (with the index for arrays: Text1_40, Text2_40, candidate_405, Picture1_3, colore_8),
// menu items and toolbar keys are QActions named after the item or key.
#include <QMainWindow>
#include <array>
#include <map>
#include <memory>
#include <string>

#include "ui/model/main_window_model.h"
#include "ui/model/main_window_observer.h"

class QAction;
class QLabel;
class QLineEdit;
class QTimer;
class QWidget;

namespace nivora {

class MessageBoxService;
class MonotonicClock;

class MainWindow : public QMainWindow, private MainWindowObserver {
  Q_OBJECT
 public:
  // A window with its own grid state, context, message boxes and clock (the program).
  explicit MainWindow(QWidget* parent = nullptr);
  // A window over state and services owned by the caller (tests inject the message box and clock).
  MainWindow(GridState& grid, BatchContext& context, MessageBoxService& messages, MonotonicClock& clock,
             QWidget* parent = nullptr);
  ~MainWindow() override;

  MainWindowModel& model() { return *model_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Owned;
  struct CommandServices;
  void build();
  // The file, print, solve and count commands of the menus, on the toolkit's dialogs and printer.
  void wireFileAndSolveCommands();
  void buildMenus();
  void buildToolbars();
  void buildGrid(QWidget* board);
  void buildPanel(QWidget* board);
  QLineEdit* addTextBox(QWidget* parent, const char* name, int x, int y, int w, int h);
  QLabel* addLabel(QWidget* parent, const char* name, int x, int y, int w, int h);
  QLabel* addPicture(QWidget* parent, const char* name, int x, int y, int w, int h);
  void renderAll();

  void boxChanged(BoxKind kind, int index) override;
  void controlChanged(const std::string& name) override;
  void paletteChanged() override;
  void focusRequested(BoxKind kind, int index) override;

  int px(int v) const;

  std::unique_ptr<Owned> owned_;
  std::unique_ptr<MainWindowModel> model_;
  std::unique_ptr<CommandServices> commandServices_;
  double scale_ = 1.0;
  std::array<QLineEdit*, 81> text1_{};
  std::array<QLineEdit*, 81> text2_{};
  std::array<QLabel*, 810> marks_{};
  std::array<QLabel*, 10> palette_{};
  std::map<std::string, QObject*> controls_;
  QTimer* timer2_ = nullptr;
};

// The window title: the program's name and version.
QString programTitle();

// A 0x00BBGGRR colour, or the system window-text colour, as Qt takes it.
QColor toQColor(ColourValue colour);

}  // namespace nivora
