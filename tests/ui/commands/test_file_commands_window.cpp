// The file, count, solve and print commands on the real window: menu items and toolbar keys, the
// grid and the level boxes on screen, a page of the window printed into a PDF file, and a
// screenshot of an opened puzzle.
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <fstream>
#include <functional>
#include <optional>

#include "model/library/library_fixture.h"
#include "model/library/library_load.h"
#include "platform/qt/qt_window_printer.h"
#include "ui/commands/command_fixture.h"
#include "ui/window_fixture.h"

namespace uitest {
namespace {

class FileWindowTest : public WindowTest {
 protected:
  // Runs the base setup first, then stops the test if the temporary folder could not be made,
  // since every file a test writes or prints goes there; message boxes go to the recording box so
  // tests can read what would have been shown.
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(folder.isValid());
    context.messageBox = &messages;
  }

  // Writes in binary so a "\r\n" ending reaches the file as given; the stream is a temporary that
  // closes at the end of the statement, so the file is complete before its path is returned for
  // the open dialog's answer.
  std::string writeFile(const char* name, const std::string& content) {
    const std::string p = folder.filePath(QString::fromLatin1(name)).toStdString();
    std::ofstream(p, std::ios::binary) << content;
    return p;
  }
  // Fires the action found by object name, as a click on its menu item or toolbar key would; if no
  // action has that name, a fatal failure is recorded and nothing is triggered.
  void trigger(const char* action) {
    QAction* a = find<QAction>(QString::fromLatin1(action));
    ASSERT_NE(a, nullptr);
    a->trigger();
  }
  QString onScreen(const char* name) { return find<QLineEdit>(QString::fromLatin1(name))->text(); }

  QTemporaryDir folder;
};

// The window gets to paint before the count and the grading: the opened givens and the busy label
// are on screen then, and the label is gone afterwards.
TEST_F(FileWindowTest, TheGridAndTheBusyLabelShowBeforeTheCount) {
  // One snapshot of the window, taken from inside the open's event processing.
  struct Seen {
    bool busy;
    std::string boxes;
  };
  std::vector<Seen> seen;
  // An interval of zero fires at the first pass of the event loop, which only comes if the open
  // lets events through; the handler stops the timer, so at most one snapshot is taken.
  QTimer painter;
  painter.setInterval(0);
  QObject::connect(&painter, &QTimer::timeout, [&] {
    std::string boxes;
    // Builds an 81-character string with '.' for an empty box, the same form as easyPuzzle, so the
    // two compare directly.
    for (int c = 0; c < 81; ++c) boxes += digitBox(c)->text().isEmpty() ? "." : digitBox(c)->text().toStdString();
    seen.push_back({shown(find(QStringLiteral("bkglabel"))), boxes});
    painter.stop();
  });
  painter.start();
  dialog.answers.push_back(writeFile("easy.sav", std::string(easyPuzzle) + "\r\n"));
  trigger("mnuopen");

  // An empty list means the open never let an event through, so nothing painted before the
  // grading.
  ASSERT_EQ(seen.size(), 1u) << "no event was processed during the open";
  EXPECT_TRUE(seen[0].busy);
  EXPECT_EQ(seen[0].boxes, easyPuzzle);
  EXPECT_FALSE(shown(find(QStringLiteral("bkglabel"))));
  EXPECT_FALSE(find<QLineEdit>(QStringLiteral("txtlivello"))->text().isEmpty());
}

// While a file or a library puzzle loads, the busy label on the grid says so, in the language of
// the moment.
TEST_F(FileWindowTest, TheBusyLabelSaysLoadingInTheLanguageOfTheMoment) {
  window.library().setFolder(folder.path().toStdString());
  ASSERT_NE(window.library().store(), nullptr);
  const nivora::LibraryRecord record = makeRecord(7, 70, easyPuzzles[0], 7);
  window.library().store()->append(record);
  const std::string file = writeFile("easy.sav", std::string(easyPuzzle) + "\r\n");
  // Two ways to load the same puzzle: the open menu item reading the file, and a direct load of
  // the stored record.
  const std::pair<const char*, std::function<void()>> roads[] = {
      {"open",
       [&] {
         dialog.answers.push_back(file);
         trigger("mnuopen");
       }},
      {"library_load",
       [&] {
         nivora::libreria(model, window.library().gradeSink(), {7, 1, record});
       }},
  };
  auto* busy = find<QLabel>(QStringLiteral("bkglabel"));
  // The expected labels follow the language order: the first pass runs in English, then
  // cmdlan_Click at the end of the pass switches to Italian for the second.
  for (const char* expected : {"loading ...", "caricamento ..."}) {
    for (const auto& [road, load] : roads) {
      SCOPED_TRACE(std::string(road) + " " + expected);
      std::optional<std::string> seen;
      QTimer painter;
      painter.setInterval(0);
      QObject::connect(&painter, &QTimer::timeout, [&] {
        // The timer keeps firing until the load returns, so only the first sight of the shown
        // label is kept and only one screenshot is saved for each way of loading.
        if (seen || !shown(busy)) return;
        seen = busy->text().toStdString();
        // Kept for a person to look at.
        QDir().mkpath(QStringLiteral(NIVORA_SCREENSHOT_DIR));
        window.grab().save(QStringLiteral(NIVORA_SCREENSHOT_DIR "/busy_label_%1.png").arg(QString::fromLatin1(road)));
      });
      painter.start();
      load();
      painter.stop();
      EXPECT_EQ(seen, expected) << "the label while the puzzle loads";
      EXPECT_FALSE(shown(busy));
    }
    model.cmdlan_Click();
  }
}

TEST_F(FileWindowTest, AnOpenedPuzzleShowsItsGivensInRedItsLevelAndItsLog) {
  dialog.answers.push_back(writeFile("easy.sav", std::string(easyPuzzle) + "\r\n"));
  trigger("mnuopen");

  const QColor red = nivora::toQColor(nivora::colourRed);
  for (int c = 0; c < 81; ++c) {
    SCOPED_TRACE(c);
    QLineEdit* box = digitBox(c);
    // An empty cell hides its digit box and shows the pencil marks, which must match the
    // candidates the grid state holds.
    if (easyPuzzle[c] == '.') {
      EXPECT_EQ(box->text(), QString());
      EXPECT_FALSE(shown(box));  // the pencil marks show in its place
      EXPECT_EQ(marksOnScreen(c), grid.candidateText[c]);
    } else {
      EXPECT_EQ(box->text(), QString(QChar::fromLatin1(easyPuzzle[c])));
      EXPECT_EQ(box->palette().color(QPalette::Text), red);
      EXPECT_TRUE(shown(box));
    }
  }
  EXPECT_EQ(onScreen("txtlivello1"), QStringLiteral("2x3 - 1x3 "));
  EXPECT_EQ(onScreen("txtlivello").toStdString(), model.control("txtlivello").text);
  EXPECT_FALSE(onScreen("txtlivello").isEmpty());
  EXPECT_TRUE(onScreen("testototale").startsWith(QStringLiteral(" tot. ")));
  EXPECT_EQ(onScreen("liv_2"), QStringLiteral("3"));
  EXPECT_EQ(onScreen("txtesposti"), QStringLiteral("26"));
  EXPECT_EQ(onScreen("filetxt").toStdString(), folder.filePath(QStringLiteral("easy.sav")).toStdString());
  EXPECT_GT(model.session.grading.log.lineCount(), 40);
  EXPECT_TRUE(messages.shown.empty());

  QDir().mkpath(QStringLiteral(NIVORA_SCREENSHOT_DIR));
  ASSERT_TRUE(window.grab().save(QStringLiteral(NIVORA_SCREENSHOT_DIR "/main_window_opened_puzzle.png")));
}

TEST_F(FileWindowTest, TheCountAndSolveKeysAnswerThroughTheMessageBoxAndFillTheGrid) {
  trigger("conta");
  EXPECT_EQ(messages.shown, std::vector<std::string>{"no puzzle loaded"});

  dialog.answers.push_back(writeFile("two.sav", twoSolutions));
  // "open" is the toolbar key; the menu item is "mnuopen", so both roads reach the same command.
  trigger("open");
  EXPECT_EQ(messages.shown, (std::vector<std::string>{"no puzzle loaded", "More than one solution "}));
  trigger("conta");
  EXPECT_EQ(messages.shown.back(), "2 Solutions");
  trigger("risolvi");
  EXPECT_EQ(messages.shown.back(), "no unique solution known for this nivora");

  dialog.answers.push_back(writeFile("easy.sav", easyPuzzle));
  trigger("open");
  // Clears the messages left by the open, so only what count and solve say is checked.
  messages.shown.clear();
  trigger("conta");
  trigger("risolvi");
  EXPECT_TRUE(messages.shown.empty());
  for (int c = 0; c < 81; ++c) {
    EXPECT_EQ(digitBox(c)->text(), QString(QChar::fromLatin1(grid.solutionDigit[c]))) << c;
    EXPECT_TRUE(shown(digitBox(c))) << c;
  }
  EXPECT_EQ(onScreen("txtvuoti"), QStringLiteral("0"));
  // With every cell filled, solving again only reports that the puzzle is complete.
  trigger("mnusolve");
  EXPECT_EQ(messages.shown, std::vector<std::string>{"nivora already completed"});
}

TEST_F(FileWindowTest, TheNewAndSaveMenuItemsReachTheModel) {
  dialog.answers.push_back(writeFile("easy.sav", easyPuzzle));
  trigger("mnuopen");
  trigger("mnunew");
  EXPECT_EQ(onScreen("filetxt"), QStringLiteral("nuovo schema"));
  for (int c = 0; c < 81; ++c) EXPECT_EQ(digitBox(c)->text(), QString()) << c;

  const std::string saved = folder.filePath(QStringLiteral("typed.brv")).toStdString();
  // A digit typed into an otherwise empty grid, so the save has something the user entered.
  ASSERT_TRUE(model.writeDigitBox(40, "5"));
  dialog.answers.push_back(saved);
  trigger("mnusave");
  std::ifstream in(saved, std::ios::binary);
  const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The expected size is 13 × 63 = 819 bytes.
  EXPECT_EQ(content.size(), 13u * 63u);
  EXPECT_EQ(onScreen("filetxt").toStdString(), saved);
}

TEST_F(FileWindowTest, ThePrintKeyPutsAnImageOfTheWindowOnAPageOfAPdfFile) {
  dialog.answers.push_back(writeFile("easy.sav", easyPuzzle));
  trigger("mnuopen");

  // No default printer: the print dialog is answered with a PDF file.
  nivora::QtWindowPrinter& printer = window.printer();
  // An empty printer info stands for no default printer, which makes the printer ask through the
  // print dialog.
  printer.defaultPrinter = [] { return QPrinterInfo(); };
  const QString pdf = folder.filePath(QStringLiteral("window.pdf"));
  int dialogs = 0;
  // Counts the dialogs shown and sends the output to the PDF file in place of a real printer.
  printer.showPrintDialog = [&](QPrinter& p) {
    ++dialogs;
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(pdf);
    return true;
  };
  trigger("print");
  EXPECT_EQ(dialogs, 1);

  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  // The lookahead keeps the "/Pages" tree object out of the count, so exactly one page object
  // means exactly one printed page.
  EXPECT_EQ(QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))), 1);
  // The window's image is in it, not an empty page.
  EXPECT_GT(bytes.size(), 20'000);
  // Kept beside the screenshots for a person to look at.
  QDir().mkpath(QStringLiteral(NIVORA_SCREENSHOT_DIR));
  const QString kept = QStringLiteral(NIVORA_SCREENSHOT_DIR "/main_window_printed.pdf");
  // QFile::copy does not overwrite an existing file, so the kept copy from an earlier run is
  // removed first.
  QFile::remove(kept);
  EXPECT_TRUE(QFile::copy(pdf, kept));

  // A cancelled dialog prints nothing.
  QFile::remove(pdf);
  // Sets the output file before refusing, so an absent file shows that nothing was printed after
  // the cancel.
  printer.showPrintDialog = [&](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(pdf);
    return false;
  };
  // Goes through the menu item this time, so both the print key and the menu item are shown to
  // reach the printer.
  trigger("mnuprint");
  EXPECT_FALSE(QFile::exists(pdf));
}

}  // namespace
}  // namespace uitest
