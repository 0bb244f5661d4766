/*
 * Builds the program's main window as a view over MainWindowModel. The constructors either use the
 * program's own services (Owned) or take a test's, create the model and the guide, and then
 * build() makes the menus, the two toolbars, the 81-cell grid and the side panel. Each widget is
 * registered by name in controls_ or in the per-cell arrays. Input goes one way: signals and
 * eventFilter turn clicks, keys and typing into the model's or the guide's handler calls by name.
 * The model, once it is the observer, calls back boxChanged, controlChanged, paletteChanged,
 * marksRestyled and focusRequested, so each widget copies the model's state. renderAll pulls the
 * whole state once, after Form_Load.
 */
#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <cmath>
#include <functional>

#include "guide/guided_solving.h"
#include "model/grid_geometry.h"
#include "model/library/library_start.h"
#include "model/main_window_texts.h"
#include "platform/monotonic_clock.h"
#include "platform/qt/event_loop_light_wait.h"
#include "platform/qt/qt_event_pump.h"
#include "platform/qt/qt_file_dialog.h"
#include "platform/qt/qt_puzzle_file_access.h"
#include "platform/qt/qt_window_printer.h"
#include "ui/explain/explain_window.h"
#include "ui/grid_lines_widget.h"
#include "ui/library/library_browser.h"
#include "ui/log/log_window.h"
#include "ui/main_window_generate.h"
#include "ui/widget_message_box.h"
#include "ui/window_opening.h"

// The pictures live in a resource file compiled into a static library: register it explicitly.
static void initNivoraResources() { Q_INIT_RESOURCE(nivora); }

namespace nivora {

namespace {

// The grid's coordinates count from the top of the window's design, where the two toolbars stood;
// here the toolbars lie outside the central widget, which keeps a margin above the top row for the
// digit palette of its cells.
constexpr int designTop = 38;

// QString::fromStdString reads the bytes as UTF-8, so the model's texts keep their accented
// letters.
QString qs(const std::string& s) { return QString::fromStdString(s); }

// Returns the number after prefix in the object's name, or -1 when the name lacks the prefix or
// the rest is no integer. For example "Text1_40" with "Text1_" gives 40, while "Picture2" with
// "Picture1_" gives -1. eventFilter relies on this to tell the grid's boxes apart.
int cellOfName(const QObject* o, const char* prefix) {
  const QString name = o->objectName();
  const QString p = QString::fromLatin1(prefix);
  if (!name.startsWith(p)) return -1;
  bool ok = false;
  const int index = name.mid(p.size()).toInt(&ok);
  return ok ? index : -1;
}

// A cell's digit or background box. Qt hands the focus of a box that is hidden or disabled to the
// next box in the tab order, maybe a given with its text selected, where the next key press would
// land; such a box gives the focus to no one, so a key changes only a cell the user chose.
class CellBox final : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  // Returning true tells Qt the focus move is handled, so no other box receives it; a shown and
  // enabled box keeps Qt's normal tab order.
  bool focusNextPrevChild(bool next) override {
    if (isVisible() && isEnabled()) return QLineEdit::focusNextPrevChild(next);  // the user's Tab
    clearFocus();
    return true;
  }
};

// These are the three guide pictures whose clicks may answer an open wait; eventFilter treats a
// double-click on them as a press.
bool isTrafficLight(const QObject* watched) {
  const QString& name = watched->objectName();
  return name == QLatin1String("Pictgo") || name == QLatin1String("Pictalt") || name == QLatin1String("Picthelp");
}
}  // namespace

QString programTitle() { return QStringLiteral("Nivora 0.1"); }

// When bit 31 is set, the value names the palette's text colour, whatever its low bits hold.
// Otherwise the low byte is red, the next byte green and the third blue, so 0x0000FF gives pure
// red and 0xFF0000 pure blue.
QColor toQColor(ColourValue colour) {
  if (colour & 0x80000000u) return QApplication::palette().color(QPalette::WindowText);
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

// What the program's window owns itself; a test's window is given the caller's.
struct MainWindow::Owned {
  // Only the file dialog takes the window; the other services are built with their defaults.
  explicit Owned(QWidget* window) : fileDialog(window) {}
  GridState grid;
  BatchContext context;
  WidgetMessageBox messages;
  SteadyClock clock;
  QtFileDialog fileDialog;
  QtPuzzleFileAccess fileAccess;
  SystemTimeOfDay timeOfDay;
};

// The library folder defaults to the folder of the program's executable.
MainWindow::MainWindow(QWidget* parent) : MainWindow(QCoreApplication::applicationDirPath().toStdString(), parent) {}

// The library is opened only after the window is up, not inside the constructor.
MainWindow::MainWindow(const std::string& libraryFolder, QWidget* parent)
    : MainWindow(std::make_unique<Owned>(this), parent) {
  openLibraryOnceShown(libraryFolder);
}

// folder is captured by copy because the call runs after this function has returned. The timer is
// bound to this window, so the call is dropped if the window is destroyed first.
void MainWindow::openLibraryOnceShown(const std::string& folder) {
  // Queued: the window shows first, and answers while the library opens and fills (another program
  // may hold it, a large one takes seconds to check), so its close ends the start at once.
  QTimer::singleShot(0, this, [this, folder] { model_->openLibraryAtStart(folder); });
}

// owned->grid and the other members are referenced before owned_ takes the pointer. std::move here
// only casts, and the Owned object stays where it is on the heap, so those references stay valid
// after the move.
MainWindow::MainWindow(std::unique_ptr<Owned>&& owned, QWidget* parent)
    : MainWindow(
          owned->grid, owned->context,
          InjectedWindowServices{owned->messages, owned->clock, owned->fileDialog, owned->fileAccess, owned->timeOfDay},
          std::move(owned), parent) {}

// A test's window owns no services. The caller's message box is kept in injectedMessages_ and
// later handed to the library browser.
MainWindow::MainWindow(GridState& grid, BatchContext& context, const InjectedWindowServices& services, QWidget* parent)
    : MainWindow(grid, context, services, nullptr, parent) {
  injectedMessages_ = &services.messages;
}

// All services reach the model as references: those in owned_, the printer, this window, the guide
// and the generate wiring. Each of them must outlive the model.
MainWindow::MainWindow(GridState& grid, BatchContext& context, const InjectedWindowServices& services,
                       std::unique_ptr<Owned>&& owned, QWidget* parent)
    : QMainWindow(parent),
      owned_(std::move(owned)),
      printer_(std::make_unique<QtWindowPrinter>(*this)),
      light_(std::make_unique<EventLoopLightWait>()),
      generate_(std::make_unique<GenerateWiring>([this]() -> ExplanationWindow& { return explanationWindow(); })),
      model_(
          std::make_unique<MainWindowModel>(grid, context,
                                            ModelServices{services.messages,
                                                          services.clock,
                                                          services.fileDialog,
                                                          services.fileAccess,
                                                          *printer_,
                                                          *this,
                                                          guide_,
                                                          {generate_->random, generate_->explanation, generate_->stop,
                                                           services.timeOfDay, *library_, *this, generate_->pump}})),
      guide_(
          *model_, *light_, [this]() -> ExplanationWindow& { return explanationWindow(); }, services.appliers) {
  // Only the program's own window does this: its message box becomes a child of the window, and
  // the batch context reports through it. A test's context keeps whatever message box the caller
  // set.
  if (owned_) {
    owned_->messages.setParent(this);
    owned_->context.messageBox = &owned_->messages;
  }
  // The widgets are built last, once the model and the guide exist, because build() calls into
  // both.
  build();
}

// computationPump_ dies with this window, so a context that still points at it is cleared rather
// than left dangling. The observer is removed so the model calls no more into a half-destroyed
// window.
MainWindow::~MainWindow() {
  if (model_->context().pump == computationPump_.get()) model_->context().pump = nullptr;
  model_->setObserver(nullptr);
  // Deleting these here, while model_ still lives, matters: QObject deletes a widget's children
  // only after the members have been destroyed.
  delete browser_;  // both read the model
  delete log_;
}

// Converts design pixels to screen pixels, rounding half away from zero. At a scale of 1.25,
// px(26) = 32.5, which rounds to 33.
int MainWindow::px(int v) const { return static_cast<int>(std::lround(v * scale_)); }

// The scale is set before any px() call, because every geometry depends on it. A 120-dpi screen
// gives 1.25, and anything below 96 dpi stays at 1.0, so the design never shrinks.
void MainWindow::build() {
  initNivoraResources();
  setObjectName(QStringLiteral("main"));
  setWindowTitle(programTitle());
  setWindowIcon(QIcon(QStringLiteral(":/nivora.svg")));
  // Pixels of the design are pixels at 96 dots per inch.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    scale_ = std::max(1.0, screen->logicalDotsPerInchY() / 96.0);

  // The core lets the window paint during a count or a grading (the grid before the count, the busy
  // label), unless the caller gave it a pump of its own.
  computationPump_ = std::make_unique<QtEventPump>();
  // A pump the caller set in the context is left alone. Ours is used only when there is none.
  if (!model_->context().pump) model_->context().pump = computationPump_.get();

  buildMenus();
  buildToolbars();
  // The board has a fixed size and uses absolute geometry, so each widget sits at its design
  // coordinates times scale_.
  auto* board = new QWidget(this);
  board->setObjectName(QStringLiteral("board"));
  board->setAutoFillBackground(true);
  QPalette boardPalette = board->palette();
  boardPalette.setColor(QPalette::Window, QColor(0xe4, 0xe8, 0xee));
  board->setPalette(boardPalette);
  board->setFixedSize(px(712), px(464));
  setCentralWidget(board);
  buildGrid(board);
  buildPanel(board);

  // Ticks once a second into the model. It is registered as "Timer2" so that controlChanged starts
  // or stops it from the model's enabled flag.
  timer2_ = new QTimer(this);
  timer2_->setObjectName(QStringLiteral("Timer2"));
  timer2_->setInterval(1000);
  // A coarse timer may tick up to 5 % early or late; the clock's seconds follow the ticks.
  timer2_->setTimerType(Qt::PreciseTimer);
  connect(timer2_, &QTimer::timeout, this, [this] { model_->Timer2_Timer(); });
  controls_["Timer2"] = timer2_;

  // Order matters: commands are wired before the model becomes the observer, and Form_Load runs
  // after both. renderAll then copies the whole state at once, including whatever Form_Load
  // changed while observed.
  wireFileAndSolveCommands();
  model_->setObserver(this);
  tellLibraryOpenFailures(*library_, *model_);
  wireGenerateCommands();
  model_->Form_Load();
  renderAll();
}

LogWindow* MainWindow::logWindow() const { return log_; }

LibraryBrowser* MainWindow::libraryBrowser() const { return browser_; }

void MainWindow::openLibraryBrowser() {
  // Created on first use; an open browser is brought forward, and one closed while its command still
  // waits for the library stays open.
  if (!browser_) browser_ = new LibraryBrowser(*model_, *library_, injectedMessages_, this);
  browser_->model().withdrawClose();
  browser_->show();
  browser_->raise();
}

// Hiding keeps the window and its text. It is created on first show only, and only then placed
// beside this window.
void MainWindow::showLogWindow(bool shown) {
  if (!shown) {
    if (log_) log_->hide();
    return;
  }
  if (!log_) {
    log_ = new LogWindow(*model_, this);
    openShrinkableSideWindow(*log_, *this, log_->size());
  }
  log_->show();
  log_->raise();
}

// Menus and items are created with empty captions; controlChanged later sets their texts from the
// model. Every item is stored in controls_ under its design name.
void MainWindow::buildMenus() {
  for (const MenuDesign& menuDesign : menuBarDesign()) {
    QMenu* menu = menuBar()->addMenu(QString());
    menu->setObjectName(QString::fromLatin1(menuDesign.name));
    controls_[menuDesign.name] = menu;
    for (const char* item : menuDesign.items) {
      QAction* action = menu->addAction(QString());
      action->setObjectName(QString::fromLatin1(item));
      const std::string name = item;
      // Only these three items show a check mark; controlChanged sets that mark from the model's
      // checked flag.
      if (name == "mnupencil" || name == "mnuactivity" || name == "mnunumber") action->setCheckable(true);
      controls_[name] = action;
      // name is captured by copy. Any name not listed below is passed to the guide as a technique
      // command.
      connect(action, &QAction::triggered, this, [this, name] {
        if (name == "mnupencil")
          model_->mnupencil_Click();
        else if (name == "mnurefresh")
          model_->mnurefresh_Click();
        else if (name == "mnuedit")
          model_->mnuedit_Click();
        else if (name == "mnuactivity")
          model_->mnuactivity_Click();
        else if (name == "mnunumber")
          model_->mnunumber_Click();
        else if (name == "mnulibreria")
          model_->openLibrary();
        else if (name == "mnuposition")
          guide_.mnuposition_Click();
        else
          guide_.runTechniqueCommand(name);
        controlChanged(name);  // a checkable item toggles itself: the model's mark wins
      });
    }
  }
}

// Buttons are created without text. Their pictures and tooltips come from the model through
// controlChanged.
void MainWindow::buildToolbars() {
  const int iconSize = px(24);
  auto makeToolbar = [&](const char* name, const auto& keys, bool first) {
    auto* bar = new QToolBar(this);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(iconSize, iconSize));
    bar->toggleViewAction()->setVisible(false);
    addToolBar(Qt::TopToolBarArea, bar);
    controls_[name] = bar;
    // Position 0 of each key list never becomes a button, so positions count from 1. An empty key
    // becomes a separator with a name like "Toolbar1_separator_3".
    for (std::size_t index = 1; index < keys.size(); ++index) {
      const std::string key = keys[index];
      if (key.empty()) {
        bar->addSeparator()->setObjectName(QStringLiteral("%1_separator_%2").arg(QString::fromLatin1(name)).arg(index));
        continue;
      }
      QAction* action = bar->addAction(QString());
      action->setObjectName(qs(key));
      // The stored position is what marks an action as a toolbar key: controlChanged tests
      // data().isValid() to decide between a picture and a caption.
      action->setData(static_cast<int>(index));
      if (key == "modifica") action->setCheckable(true);
      controls_[key] = action;
      connect(action, &QAction::triggered, this, [this, key, first] {
        if (first)
          model_->Toolbar1_ButtonClick(key);
        else
          model_->Toolbar2_ButtonClick(key);
        controlChanged(key);
      });
    }
    return bar;
  };
  makeToolbar("Toolbar1", toolbar1Keys, true);
  // The break puts Toolbar2 on a row of its own below Toolbar1.
  addToolBarBreak(Qt::TopToolBarArea);
  makeToolbar("Toolbar2", toolbar2Keys, false);
}

// Sibling widgets created later are drawn over earlier ones, so creation order sets the layers.
// The validator accepts an empty box or a single digit from 1 to 9, so a zero or a letter never
// reaches the model.
void MainWindow::buildGrid(QWidget* board) {
  QFont digitFont(QStringLiteral("Arial"));
  digitFont.setStyleHint(QFont::SansSerif);
  digitFont.setBold(true);
  digitFont.setPixelSize(px(26));
  QFont markFont(QStringLiteral("DejaVu Sans"));
  markFont.setStyleHint(QFont::SansSerif);
  markFont.setPixelSize(px(10));
  QFont typedFont(QStringLiteral("DejaVu Sans"));
  typedFont.setStyleHint(QFont::SansSerif);
  typedFont.setPixelSize(px(12));
  auto* digitValidator = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[1-9]?")), this);

  // The design's y is shifted by designTop before scaling: a cell whose design top is 40 lands at
  // px(2).
  auto cellRect = [this](CellIndex c) {
    return QRect(px(cellLeft(c)), px(cellTop(c) - designTop), px(cellSize), px(cellSize));
  };
  // Created back to front: background boxes, pencil marks, digit boxes, then the palette.
  for (CellIndex c = 0; c < 81; ++c) {
    auto* box = new CellBox(board);
    box->setObjectName(QStringLiteral("Text2_%1").arg(c));
    box->setFrame(false);
    box->setAlignment(Qt::AlignCenter);
    box->setFont(typedFont);
    box->setGeometry(cellRect(c));
    box->setMouseTracking(true);
    box->setAutoFillBackground(true);
    box->installEventFilter(this);
    // textEdited fires only on the user's typing, not on setText, so boxChanged's own updates
    // never echo back into the model.
    connect(box, &QLineEdit::textEdited, this,
            [this, c](const QString& text) { model_->Text2_Change(c, text.toStdString()); });
    text2_[c] = box;
  }
  for (CellIndex c = 0; c < 81; ++c) {
    for (int d = 1; d <= 9; ++d) {
      auto* mark = new QLabel(board);
      // A mark's name and its slot in marks_ use the same candidateBox index that the model's
      // candidate(index) takes.
      mark->setObjectName(QStringLiteral("candidate_%1").arg(candidateBox(c, d)));
      mark->setAlignment(Qt::AlignCenter);
      mark->setFont(markFont);
      mark->setGeometry(px(cellLeft(c) + markOffsetX(d)), px(cellTop(c) - designTop + markOffsetY(d)), px(markWidth),
                        px(markHeight));
      mark->installEventFilter(this);
      marks_[candidateBox(c, d)] = mark;
    }
  }
  for (CellIndex c = 0; c < 81; ++c) {
    auto* box = new CellBox(board);
    box->setObjectName(QStringLiteral("Text1_%1").arg(c));
    box->setFrame(false);
    box->setAlignment(Qt::AlignCenter);
    box->setFont(digitFont);
    box->setGeometry(cellRect(c));
    box->setValidator(digitValidator);
    box->setMaxLength(1);
    box->setMouseTracking(true);
    box->setAutoFillBackground(true);
    box->installEventFilter(this);
    connect(box, &QLineEdit::textEdited, this, [this, c](const QString& text) {
      // When the model refuses the typing, the box is redrawn from the model's state, so it shows
      // the model's digit rather than the typed one.
      if (!model_->typeIntoDigitBox(c, text.toStdString())) boxChanged(BoxKind::Text1, c);
    });
    text1_[c] = box;
  }
  // The grid lines are created after the digit boxes, so they are drawn above them. Here they are
  // sized to the 410 by 410 design square.
  new GridLinesWidget(board, scale_, designTop);
  board->findChild<QWidget*>(QStringLiteral("gridLines"))->setGeometry(0, 0, px(410), px(410));

  QFont paletteFont(digitFont);
  paletteFont.setPixelSize(px(14));
  // The ten palette pictures, 0 to 9, stay hidden until paletteChanged places them around the
  // palette cell.
  for (int k = 0; k <= 9; ++k) {
    auto* picture = new QLabel(board);
    picture->setObjectName(QStringLiteral("Picture1_%1").arg(k));
    picture->setPixmap(
        QIcon(QStringLiteral(":/pictures/palette_%1.svg").arg(k)).pixmap(px(paletteSize), px(paletteSize)));
    picture->setFixedSize(px(paletteSize), px(paletteSize));
    picture->installEventFilter(this);
    picture->hide();
    palette_[k] = picture;
  }
}

// Panel text boxes are read-only. They are filled only through controlChanged, under their design
// name.
QLineEdit* MainWindow::addTextBox(QWidget* parent, const char* name, int x, int y, int w, int h) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setReadOnly(true);
  box->setGeometry(px(x), px(y), px(w), px(h));
  controls_[name] = box;
  return box;
}

QLabel* MainWindow::addLabel(QWidget* parent, const char* name, int x, int y, int w, int h) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(px(x), px(y), px(w), px(h));
  controls_[name] = label;
  return label;
}

// A picture is a label the event filter watches, so a press on it reaches the model or the guide.
QLabel* MainWindow::addPicture(QWidget* parent, const char* name, int x, int y, int w, int h) {
  QLabel* picture = addLabel(parent, name, x, y, w, h);
  picture->setAlignment(Qt::AlignCenter);
  picture->installEventFilter(this);
  return picture;
}

// Buttons 0 to 7 follow their position in paintButtonOrder down the column at x 410. Button 8, the
// "X", takes slot 7 at x 436. A k found third in the order gets slot 2, so y = 30 + 26 × 2 = 82.
void MainWindow::buildPanel(QWidget* board) {
  // Paint colours beside the grid, with the reset "X" beside the last.
  for (int k = 0; k <= 8; ++k) {
    auto* button = new QPushButton(board);
    const std::string name = "colore_" + std::to_string(k);
    button->setObjectName(qs(name));
    const int slot = k == 8 ? 7
                            : static_cast<int>(std::find(paintButtonOrder.begin(), paintButtonOrder.end(), k) -
                                               paintButtonOrder.begin());
    button->setGeometry(px(k == 8 ? 436 : 410), px(30 + 26 * slot), px(20), px(20));
    button->setFlat(true);
    button->setAutoFillBackground(true);
    QPalette pal = button->palette();
    pal.setColor(QPalette::Button, toQColor(paintButtonColour[k]));
    pal.setColor(QPalette::Window, toQColor(paintButtonColour[k]));
    button->setPalette(pal);
    controls_[name] = button;
    connect(button, &QPushButton::clicked, this, [this, k] { model_->colore_Click(k); });
  }

  auto* frame = new QFrame(board);
  frame->setObjectName(QStringLiteral("Frame1"));
  frame->setFrameShape(QFrame::StyledPanel);
  frame->setGeometry(px(470), px(28), px(236), px(378));
  controls_["Frame1"] = frame;
  frame->installEventFilter(this);

  auto* flag = new QPushButton(frame);
  flag->setObjectName(QStringLiteral("cmdlan"));
  flag->setGeometry(px(8), px(8), px(40), px(28));
  flag->setIconSize(QSize(px(32), px(22)));
  controls_["cmdlan"] = flag;
  connect(flag, &QPushButton::clicked, this, [this] { model_->cmdlan_Click(); });
  // These two buttons share the flag's spot and are not connected. Their visibility comes from the
  // model.
  for (const char* name : {"cmduk", "cmdit"}) {
    auto* hidden = new QPushButton(frame);
    hidden->setObjectName(QString::fromLatin1(name));
    hidden->setGeometry(px(8), px(8), px(40), px(28));
    controls_[name] = hidden;
  }

  addPicture(frame, "picstart", 96, 8, 28, 28);
  addPicture(frame, "Picture2", 126, 8, 28, 28);
  // picstart, picrosso and picverde share one spot; the model's visible flags choose which one
  // shows.
  addPicture(frame, "picrosso", 96, 8, 28, 28);
  addPicture(frame, "picverde", 96, 8, 28, 28);
  addTextBox(frame, "tempotot", 156, 10, 72, 24);

  addLabel(frame, "lblfile", 8, 48, 64, 22);
  addTextBox(frame, "txtesposti", 76, 48, 40, 22);
  addLabel(frame, "Label1", 124, 48, 56, 22);
  addTextBox(frame, "txtvuoti", 184, 48, 40, 22);
  addTextBox(frame, "txtlivello", 8, 80, 220, 22);
  addTextBox(frame, "txtlivello1", 8, 106, 220, 22);
  addTextBox(frame, "testototale", 8, 132, 220, 22);
  addTextBox(frame, "filetxt", 8, 164, 220, 22);
  addLabel(frame, "Label5", 8, 194, 64, 22);
  addTextBox(frame, "txtprogressivo", 76, 194, 80, 22);
  addLabel(frame, "Label3", 8, 222, 64, 22);
  addTextBox(frame, "Text5", 76, 222, 40, 22);

  addPicture(frame, "Pictgo", 8, 256, 44, 44);
  addPicture(frame, "Pictalt", 58, 256, 44, 44);
  addPicture(frame, "Picthelp", 108, 256, 44, 44);

  for (const char* name : {"cmdimpossibili", "Cmdtest", "cmdnice"}) {
    auto* button = new QPushButton(frame);
    button->setObjectName(QString::fromLatin1(name));
    controls_[name] = button;
  }
  static_cast<QWidget*>(controls_["cmdimpossibili"])->setGeometry(px(8), px(310), px(170), px(28));
  connect(static_cast<QPushButton*>(controls_["cmdimpossibili"]), &QPushButton::clicked, this,
          [this] { guide_.runTechniqueCommand("cmdimpossibili"); });
  static_cast<QWidget*>(controls_["Cmdtest"])->setGeometry(px(8), px(344), px(110), px(28));
  static_cast<QWidget*>(controls_["cmdnice"])->setGeometry(px(122), px(344), px(106), px(28));
  connect(static_cast<QPushButton*>(controls_["cmdnice"]), &QPushButton::clicked, this,
          [this] { model_->cmdnice_Click(); });

  auto* check = new QCheckBox(frame);
  check->setObjectName(QStringLiteral("Check1"));
  check->setGeometry(px(8), px(344), px(220), px(22));
  controls_["Check1"] = check;

  // The library record's fields, kept out of sight.
  for (const char* name : {"testolivello", "tempo", "txtnumeri", "txttotale", "txtsuper", "txtdettaglio", "txtstringa"})
    addTextBox(frame, name, 8, 8, 10, 10);
  // Makes 22 read-only boxes, liv_0 to liv_21, each reached only through its name in controls_.
  for (int L = 0; L <= 21; ++L) {
    const std::string name = "liv_" + std::to_string(L);
    auto* box = new QLineEdit(frame);
    box->setObjectName(qs(name));
    box->setReadOnly(true);
    box->setGeometry(0, 0, px(10), px(10));
    controls_[name] = box;
  }

  addTextBox(board, "txthint", 24, 430, 682, 26);
  // The busy label is made after the grid, so it is drawn over the grid while shown.
  QLabel* busy = addLabel(board, "bkglabel", 140, 200, 150, 30);
  busy->setAlignment(Qt::AlignCenter);
  // It stands over the grid: a framed patch of its own keeps its text clear of the grid lines.
  busy->setFrameShape(QFrame::Panel);
  busy->setAutoFillBackground(true);
}

// ---------------------------------------------------------------------------------------------
// Rendering the model.

void MainWindow::renderAll() {
  // For each cell this copies the digit box, the background box and its nine marks, then every
  // named control, and last the palette position.
  for (CellIndex c = 0; c < 81; ++c) {
    boxChanged(BoxKind::Text1, c);
    boxChanged(BoxKind::Text2, c);
    for (int d = 1; d <= 9; ++d) boxChanged(BoxKind::candidate, candidateBox(c, d));
  }
  for (const auto& [name, object] : controls_) controlChanged(name);
  paletteChanged();
}

// The model's state and the widget are picked by kind. Each setter runs only when its value
// differs, so an unchanged box is not repainted.
void MainWindow::boxChanged(BoxKind kind, int index) {
  const BoxState* state = nullptr;
  QWidget* widget = nullptr;
  switch (kind) {
    case BoxKind::Text1:
      state = &model_->Text1(index);
      widget = text1_.at(index);
      break;
    case BoxKind::Text2:
      state = &model_->Text2(index);
      widget = text2_.at(index);
      break;
    case BoxKind::candidate:
      state = &model_->candidate(index);
      widget = marks_.at(index);
      break;
  }
  if (!widget) return;  // the design box of a cell's ten marks is never shown
  const QString text = qs(state->text);
  QPalette pal = widget->palette();
  const QColor back = toQColor(state->backColour);
  QColor fore = toQColor(state->foreColour);
  // A digit in its own background's colour would vanish (a given, red, on a cell a step paints red):
  // it is drawn in white or black instead, whichever stands out.
  if (fore == back) fore = qGray(back.rgb()) < 128 ? QColor(Qt::white) : QColor(Qt::black);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    // The text is compared first because setText moves the cursor to the end and clears the
    // selection, even when the text is the same.
    if (edit->text() != text) edit->setText(text);
    pal.setColor(QPalette::Base, back);
    pal.setColor(QPalette::Text, fore);
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    if (label->text() != text) label->setText(text);
    // A white mark lets its cell's background show through, so a painted cell reads as one colour.
    const bool normal = state->backColour == colourNormal;
    // Auto-fill is switched on only for a mark whose background is not colourNormal, and only when
    // its state changes.
    if (label->autoFillBackground() == normal) label->setAutoFillBackground(!normal);
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::WindowText, fore);
  }
  if (pal != widget->palette()) widget->setPalette(pal);
  // isVisibleTo(parent) checks the widget's own shown flag and not the window's, so the comparison
  // also holds while the window is hidden.
  if (widget->isVisibleTo(widget->parentWidget()) != state->visible) widget->setVisible(state->visible);
}

// Names the window never registered are ignored. Actions are handled first because a QAction is
// not a widget.
void MainWindow::controlChanged(const std::string& name) {
  auto it = controls_.find(name);
  if (it == controls_.end()) return;
  const ControlState& s = model_->control(name);
  const QString text = qs(s.text);
  const QString tip = qs(s.toolTip);
  QObject* object = it->second;
  // Toggling this key sets all 81 background boxes to read-only or editable from the model's
  // pencilEditMode.
  if (name == "modifica") {
    // Background boxes take typing only in pencil edit mode.
    for (QLineEdit* box : text2_) box->setReadOnly(!model_->pencilEditMode);
  }
  if (auto* action = qobject_cast<QAction*>(object)) {
    const bool toolbarKey = action->data().isValid();  // keys show their picture, menu items their caption
    if (!toolbarKey) action->setText(text);
    action->setToolTip(tip);
    if (!s.picture.empty()) action->setIcon(QIcon(qs(s.picture)));
    if (action->isCheckable()) action->setChecked(s.checked);
    action->setVisible(s.visible);
    action->setEnabled(s.enabled);
    return;
  }
  if (auto* menu = qobject_cast<QMenu*>(object)) {
    menu->setTitle(text);
    return;
  }
  // The timer is started or stopped only when its state changes, because start() on a running
  // timer restarts its second.
  if (auto* timer = qobject_cast<QTimer*>(object)) {
    if (s.enabled && !timer->isActive()) timer->start();
    if (!s.enabled && timer->isActive()) timer->stop();
    return;
  }
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return;
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    // A text longer than its box shows from its start: the level word and the first detail entry.
    if (edit->text() != text) {
      edit->setText(text);
      // The cursor is moved back to 0 because setText leaves it at the end, which scrolls a long
      // text to its tail.
      edit->setCursorPosition(0);
    }
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    // A picture is scaled to the label's current size, so it follows px() through the label's
    // geometry.
    if (!s.picture.empty())
      label->setPixmap(QIcon(qs(s.picture)).pixmap(label->size()));
    else
      label->setText(text);
  } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
    check->setText(text);
    check->setChecked(s.checked);
  } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
    button->setText(text);
    if (!s.picture.empty()) button->setIcon(QIcon(qs(s.picture)));
  }
  widget->setToolTip(tip);
  if (widget->isVisibleTo(widget->parentWidget()) != s.visible) widget->setVisible(s.visible);
}

// All ten pictures move around model_->paletteCell by their offsets. Raising them puts them above
// the marks, digit boxes and grid lines.
void MainWindow::paletteChanged() {
  const CellIndex c = model_->paletteCell;
  for (int k = 0; k <= 9; ++k) {
    QLabel* picture = palette_[k];
    picture->move(px(cellLeft(c) + paletteOffset[k].left), px(cellTop(c) - designTop + paletteOffset[k].top));
    picture->setVisible(model_->paletteVisible());
    if (model_->paletteVisible()) picture->raise();
  }
}

// Marks are moved by the model's spacing. Raising them puts them in front of the digit boxes when
// the model asks for it.
void MainWindow::marksRestyled() {
  const int spacing = model_->markSpacing();
  for (CellIndex c = 0; c < 81; ++c) {
    for (int d = 1; d <= 9; ++d) {
      QLabel* mark = marks_[candidateBox(c, d)];
      mark->move(px(cellLeft(c) + markOffsetX(d, spacing)), px(cellTop(c) - designTop + markOffsetY(d, spacing)));
      if (model_->marksInFront()) mark->raise();
    }
  }
}

// The focus is given only to a box that is itself shown, so a hidden box never takes the keys.
void MainWindow::focusRequested(BoxKind kind, int index) {
  QWidget* widget = kind == BoxKind::Text1   ? static_cast<QWidget*>(text1_.at(index))
                    : kind == BoxKind::Text2 ? static_cast<QWidget*>(text2_.at(index))
                                             : static_cast<QWidget*>(marks_.at(index));
  if (widget && widget->isVisibleTo(widget->parentWidget())) widget->setFocus(Qt::OtherFocusReason);
}

void MainWindow::cellFocusReleased() {
  // The window's focus child, also while another window is active: it takes the keys again once
  // this window is active. The grid's board takes it over, where a key changes nothing.
  QWidget* focused = focusWidget();
  const auto holds = [focused](const std::array<QLineEdit*, 81>& boxes) {
    return std::find(boxes.begin(), boxes.end(), focused) != boxes.end();
  };
  if (focused && (holds(text1_) || holds(text2_))) centralWidget()->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------------------------
// Events.

void MainWindow::closeEvent(QCloseEvent* event) {
  // Order: a running generation is asked to stop first, then the model unloads, then the guide
  // ends.
  requestGenerationStop();
  model_->Form_Unload();
  guide_.endProgram();
  event->accept();
  // Closing the main window ends the program at once, also from inside a nested wait.
  QCoreApplication::exit(0);
}

// Only presses, mouse moves and key presses reach the handlers below. Everything else, apart from
// Frame1's double-click, goes to QMainWindow.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  QEvent::Type type = event->type();
  // A second click on a light within the double-click time comes as a double-click instead of a
  // press: it is a click all the same, and answers the wait that is open.
  if (type == QEvent::MouseButtonDblClick && isTrafficLight(watched)) type = QEvent::MouseButtonPress;
  // controls_["Frame1"] is set in buildPanel, so this compares against the panel frame itself.
  if (type == QEvent::MouseButtonDblClick && watched == controls_["Frame1"]) {
    model_->Frame1_DblClick();
    return true;
  }
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::KeyPress)
    return QMainWindow::eventFilter(watched, event);

  // For a digit box, clicks and moves reach the model and then return false. The box still handles
  // the event itself, for example by taking the focus on a press.
  if (const int c = cellOfName(watched, "Text1_"); c >= 0) {
    if (type == QEvent::MouseButtonPress) model_->Text1_Click(c);
    if (type == QEvent::MouseMove) model_->Text1_MouseMove(c);
    if (type == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      // Each arrow is passed as the code Text1_KeyDown expects: Left gives 37, Up 38, Right 39 and
      // Down 40.
      static const std::map<int, int> arrowCodes{
          {Qt::Key_Left, 37}, {Qt::Key_Up, 38}, {Qt::Key_Right, 39}, {Qt::Key_Down, 40}};
      if (auto arrow = arrowCodes.find(key->key()); arrow != arrowCodes.end()) {
        model_->Text1_KeyDown(c, arrow->second);
        return true;
      }
      // Qt::Key_1 to Key_9 are consecutive, so Key_7 gives '0' + 7, the text "7". A digit typed
      // with Ctrl held goes on to the box instead.
      if (key->key() >= Qt::Key_1 && key->key() <= Qt::Key_9 && !(key->modifiers() & Qt::ControlModifier)) {
        // A typed digit replaces the cell's digit.
        model_->typeIntoDigitBox(c, std::string(1, static_cast<char>('0' + key->key() - Qt::Key_0)));
        return true;
      }
      // Backspace and Delete both clear the cell through the model, not through the box's own
      // editing.
      if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete) {
        model_->typeIntoDigitBox(c, "");
        return true;
      }
    }
    // Other keys, such as Tab, go on to the box.
    return false;
  }
  if (const int c = cellOfName(watched, "Text2_"); c >= 0) {
    if (type == QEvent::MouseButtonPress) model_->Text2_Click(c);
    if (type == QEvent::MouseMove) model_->Text2_MouseMove(c);
    return false;
  }
  // Marks, palette pictures and panel pictures react to a press only; a mouse move or key press on
  // them is passed on.
  if (type != QEvent::MouseButtonPress) return false;
  if (const int k = cellOfName(watched, "candidate_"); k >= 0) {
    model_->candidate_Click(k);
    return true;
  }
  if (const int k = cellOfName(watched, "Picture1_"); k >= 0) {
    model_->Picture1_Click(k);
    return true;
  }
  if (watched->objectName() == QLatin1String("Pictgo")) {
    guide_.Pictgo_Click();
    return true;
  }
  if (watched->objectName() == QLatin1String("Pictalt")) {
    guide_.Pictalt_Click();
    return true;
  }
  if (watched->objectName() == QLatin1String("Picthelp")) {
    guide_.Picthelp_Click();
    return true;
  }
  if (watched->objectName() == QLatin1String("picstart")) {
    model_->picstart_Click();
    return true;
  }
  if (watched->objectName() == QLatin1String("Picture2")) {
    model_->Picture2_Click();
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// File, print, solve and count commands.

void MainWindow::wireFileAndSolveCommands() {
  // qobject_cast gives null for a name that holds no action, and such a name connects nothing.
  auto wire = [this](const char* name, const std::function<void()>& run) {
    if (auto* action = qobject_cast<QAction*>(controls_[name])) connect(action, &QAction::triggered, this, run);
  };
  wire("mnunew", [this] { model_->mnunew_Click(); });
  wire("mnuopen", [this] { model_->mnuopen_Click(); });
  wire("mnusave", [this] { model_->mnusave_Click(); });
  wire("mnuprint", [this] { model_->mnuprint_Click(); });
  wire("mnusolve", [this] { model_->mnusolve_Click(); });
}

}  // namespace nivora
