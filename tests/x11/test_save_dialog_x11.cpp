// Save through the toolkit's own save dialog on a real X server with a window manager: the user
// types a name without an extension, which the file is written under only with the chosen filter's
// (here the first, "*.sav"). Where that file is there already, a question names it before it is
// replaced: the dialog's own for a name without a dot, the program's for one whose dot is no
// extension. Keys go through the X server (xdotool), as the user's would. The dialogs run event
// loops of their own, which a main window closed earlier in the process would end at once: the
// test runs in a process of its own.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "model/files/puzzle_file_writer.h"
#include "model/model_fixture.h"
#include "platform/qt/qt_file_dialog.h"
#include "platform/qt/qt_puzzle_file_access.h"
#include "ui/main_window.h"
#include "ui/widget_message_box.h"
#include "x11/x11_test_environment.h"

namespace x11test {
namespace {

// A puzzle that singles solve: its grading shows no message.
constexpr const char* puzzle = ".9.8.4..7....9.....34...1..4.6.1..8...3.........583...6.1...34.9..3......4.6...58";

std::string contentOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// What the user does while a modal window is up, one step at a time: each step waits until its
// modal window is active and ready for keys, then acts. The steps run from a timer, since the
// command that shows the dialog holds the test until the dialog closes. A step that never gets its
// window, a window that stays up after the last step acted on it, and any other modal window that
// comes after the last step fail the script: that window is closed, so nothing hangs.
class UserAtTheKeyboard {
 public:
  struct Step {
    std::function<bool(QWidget& modal)> ready;
    std::function<void(QWidget& modal)> act;
  };

  explicit UserAtTheKeyboard(std::vector<Step> steps) : steps_(std::move(steps)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    timer_.start(20);
  }
  bool finished() const { return next_ == steps_.size(); }

 private:
  void tick() {
    QWidget* modal = QApplication::activeModalWidget();
    if (finished()) {
      // The windows the steps acted on close as the last answer arrives: a dialog whose question
      // was answered is active again for a moment before it closes.
      if (!modal || (actedOn(*modal) && ++waited_ < patience)) return;
      ADD_FAILURE() << "a window the user did not expect: " << modal->metaObject()->className();
      static_cast<QDialog*>(modal)->reject();
    } else if (modal && modal->isActiveWindow() && steps_[next_].ready(*modal)) {
      actedOn_.emplace_back(modal);
      steps_[next_++].act(*modal);
      waited_ = 0;
    } else if (++waited_ > patience) {
      ADD_FAILURE() << "step " << next_ << " of the user never came";
      next_ = steps_.size();
      if (modal) static_cast<QDialog*>(modal)->reject();
    }
  }
  bool actedOn(const QWidget& modal) const {
    return std::any_of(actedOn_.begin(), actedOn_.end(), [&](const QPointer<QWidget>& w) { return w == &modal; });
  }
  static constexpr int patience = 3000;  // ticks

  std::vector<Step> steps_;
  std::size_t next_ = 0;
  int waited_ = 0;
  std::vector<QPointer<QWidget>> actedOn_;
  QTimer timer_;
};

// The save dialog with its file name box holding the focus, as it is when the user types.
UserAtTheKeyboard::Step typeIntoTheSaveDialog(const std::string& name) {
  return {[](QWidget& modal) {
            auto* dialog = qobject_cast<QFileDialog*>(&modal);
            QWidget* box = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
            return box && box->hasFocus();
          },
          [name](QWidget&) {
            X11Session::run({"xdotool", "key", "--clearmodifiers", "ctrl+a"});
            X11Session::run({"xdotool", "type", "--delay", "20", name});
            X11Session::run({"xdotool", "key", "Return"});
          }};
}

// A question box: its text is kept, and the key answers it.
UserAtTheKeyboard::Step answerTheQuestion(QString& text, const char* key) {
  return {[](QWidget& modal) { return qobject_cast<QMessageBox*>(&modal) != nullptr; },
          [&text, key](QWidget& modal) {
            text = static_cast<QMessageBox&>(modal).text();
            X11Session::run({"xdotool", "key", key});
          }};
}

UserAtTheKeyboard::Step cancelTheSaveDialog() {
  return {[](QWidget& modal) { return qobject_cast<QFileDialog*>(&modal) != nullptr; },
          [](QWidget&) {
            X11Session::run({"xdotool", "key", "Escape"});
          }};
}

class SaveDialogOnX11 : public ::testing::Test {
 protected:
  void SetUp() override {
    SKIP_WITHOUT_X11();
    ASSERT_TRUE(folder.isValid());
    context.messageBox = &messages;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(X11Session::run({"wmctrl", "-i", "-a", windowId(window)}), 0);
    messages.setParent(&window);
    uitest::putPuzzleInto(model, puzzle);
  }

  std::string path(const char* name) const { return folder.filePath(QString::fromUtf8(name)).toStdString(); }

  QTemporaryDir folder;
  nivora::GridState grid;
  nivora::BatchContext context;
  nivora::WidgetMessageBox messages;
  uitest::ManualClock clock;
  nivora::QtFileDialog dialogs{nullptr};
  nivora::QtPuzzleFileAccess files;
  uitest::ChosenTimeOfDay timeOfDay;
  nivora::MainWindow window{grid, context, {messages, clock, dialogs, files, timeOfDay}};
  nivora::MainWindowModel& model = window.model();
};

TEST_F(SaveDialogOnX11, AnExistingFileIsReplacedOnlyAfterAQuestionThatNamesIt) {
  const std::string saved = nivora::puzzleFileContent("x.sav", *nivora::parsePuzzleText(puzzle));
  struct Case {
    const char* typed;
    const char* written;
    bool yes;
  };
  // "keep_me" gets its extension in the dialog, which asks; "level 1.5" gets it after the dialog,
  // and the program asks.
  const Case cases[] = {
      {"keep_me", "keep_me.sav", false},
      {"keep_me", "keep_me.sav", true},
      {"level 1.5", "level 1.5.sav", false},
      {"level 1.5", "level 1.5.sav", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.yes ? ", yes" : ", no"));
    const std::string written = path(c.written);
    const std::string nameBefore = model.control("filetxt").text;
    std::ofstream(written, std::ios::binary) << "old content";
    QString question;
    std::vector<UserAtTheKeyboard::Step> steps{typeIntoTheSaveDialog(path(c.typed)),
                                               answerTheQuestion(question, c.yes ? "y" : "n")};
    // The dialog's No leaves the dialog up for another name: the user cancels it.
    if (!c.yes && std::string(c.typed) == "keep_me") steps.push_back(cancelTheSaveDialog());
    UserAtTheKeyboard user(std::move(steps));

    EXPECT_EQ(model.mnusave_Click(), c.yes);
    EXPECT_TRUE(user.finished());
    EXPECT_TRUE(question.contains(QString::fromUtf8(c.written))) << question.toStdString();
    EXPECT_EQ(contentOf(written), c.yes ? saved : "old content");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path(c.typed)))) << "the name as typed was written";
    EXPECT_EQ(model.control("filetxt").text, c.yes ? written : nameBefore);
  }
}

}  // namespace
}  // namespace x11test
