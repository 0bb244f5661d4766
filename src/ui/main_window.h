#pragma once
// The program's main window: a thin view of the MainWindowModel. Every control carries its name as
// objectName (with the index for arrays: Text1_40, Text2_40, candidate_405, Picture1_3, colore_8),
// menu items and toolbar keys are QActions named after the item or key.
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <map>
#include <memory>
#include <string>

#include "guide/guided_solving.h"
#include "model/library/library_access.h"
#include "model/main_window_model.h"
#include "model/main_window_observer.h"
#include "platform/generation_windows.h"
#include "platform/secondary_windows.h"

class QAction;
class QLabel;
class QLineEdit;
class QTimer;
class QWidget;

namespace nivora {

class LibraryBrowser;
class LogWindow;
class ExplainWindow;
class ExplanationWindow;
class FileDialogService;
class MessageBoxService;
class MonotonicClock;
class PuzzleFileAccess;
class QtWindowPrinter;
class TimeOfDay;
class TrafficLightWait;
class EventPump;

// The services a caller gives the window in place of the toolkit's (tests give fakes).
struct InjectedWindowServices {
  MessageBoxService& messages;
  MonotonicClock& clock;
  FileDialogService& fileDialog;
  PuzzleFileAccess& fileAccess;
  const TimeOfDay& timeOfDay;             // the continuous generation's clock
  ApplierLookup appliers = tableApplier;  // where the technique commands find their appliers
};

class MainWindow : public QMainWindow, private MainWindowObserver, private SecondaryWindows, private GenerationWindows {
  Q_OBJECT
 public:
  // A window with its own grid state, context, message boxes, clock, dialogs and files (the program),
  // its library in the program's folder.
  explicit MainWindow(QWidget* parent = nullptr);
  // The same with its library in the folder given.
  explicit MainWindow(const std::string& libraryFolder, QWidget* parent = nullptr);
  // A window over state and services owned by the caller.
  MainWindow(GridState& grid, BatchContext& context, const InjectedWindowServices& services, QWidget* parent = nullptr);
  ~MainWindow() override;

  MainWindowModel& model() { return *model_; }
  // Opens the library in `folder` once the event loop runs (after the window was shown), creating it
  // and filling it with generated puzzles while it holds none; the program's window does so.
  void openLibraryOnceShown(const std::string& folder);
  // The library the browser reads: the program's folder in the program; none until a test sets one.
  LibraryAccess& library() { return *library_; }
  // The log window and the library browser while they exist.
  LogWindow* logWindow() const;
  LibraryBrowser* libraryBrowser() const;
  GuidedSolving& guide() { return guide_; }
  // The printer of the print command, an image of this window.
  QtWindowPrinter& printer() { return *printer_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Owned;
  struct GenerateWiring;
  MainWindow(std::unique_ptr<Owned>&& owned, QWidget* parent);
  MainWindow(GridState& grid, BatchContext& context, const InjectedWindowServices& services,
             std::unique_ptr<Owned>&& owned, QWidget* parent);
  void build();
  // The menu items of the file, print and solve commands.
  void wireFileAndSolveCommands();
  void buildMenus();
  void buildToolbars();
  void buildGrid(QWidget* board);
  void buildPanel(QWidget* board);
  QLineEdit* addTextBox(QWidget* parent, const char* name, int x, int y, int w, int h);
  QLabel* addLabel(QWidget* parent, const char* name, int x, int y, int w, int h);
  QLabel* addPicture(QWidget* parent, const char* name, int x, int y, int w, int h);
  void renderAll();
  void openLibraryBrowser() override;
  void showLogWindow(bool shown) override;
  ProgressText& showProgressWindows(const std::string& progressTitle, const std::string& explanationTitle) override;
  // The explanation window frmactivity, created on first use.
  ExplanationWindow& explanationWindow();
  // The menu item of the generate command.
  void wireGenerateCommands();
  // A continuous generation in progress ends after its current puzzle (the window closes).
  void requestGenerationStop();

  void boxChanged(BoxKind kind, int index) override;
  void controlChanged(const std::string& name) override;
  void paletteChanged() override;
  void focusRequested(BoxKind kind, int index) override;
  void cellFocusReleased() override;
  void marksRestyled() override;

  int px(int v) const;

  std::unique_ptr<Owned> owned_;
  std::unique_ptr<QtWindowPrinter> printer_;
  std::unique_ptr<TrafficLightWait> light_;
  std::unique_ptr<LibraryAccess> library_ = std::make_unique<LibraryAccess>();
  std::unique_ptr<GenerateWiring> generate_;
  std::unique_ptr<MainWindowModel> model_;
  GuidedSolving guide_;  // made after the model, which is given it first
  // The caller's message boxes serve every window; none: each window shows its own, over itself.
  MessageBoxService* injectedMessages_ = nullptr;
  QPointer<LogWindow> log_;
  QPointer<LibraryBrowser> browser_;
  std::unique_ptr<EventPump> computationPump_;
  ExplainWindow* frmactivity_ = nullptr;  // created on first use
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
