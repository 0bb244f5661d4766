// The library browser as the user meets it: opened from the main window's menu and toolbar, a level
// picked with its option button, records stepped through and one loaded, all with the real widgets.
#include <SQLiteCpp/SQLiteCpp.h>

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>

#include "model/library/library_fixture.h"
#include "model/library/library_start.h"
#include "ui/library/library_browser.h"
#include "ui/window_fixture.h"

namespace uitest {
namespace {

class BrowserWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    context.messageBox = &messages;
    window.library().setFolder(folder.path());
    ASSERT_NE(window.library().store(), nullptr);
    ids = fillLibrary(*window.library().store());
  }

  nivora::LibraryBrowser* openBrowser() {
    window.findChild<QAction*>(QStringLiteral("mnulibreria"))->trigger();
    nivora::LibraryBrowser* browser = window.libraryBrowser();
    EXPECT_NE(browser, nullptr);
    if (browser) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(browser));
      browser->model().rnd = [] { return 0.25; };
    }
    return browser;
  }
  template <typename T = QWidget>
  T* in(QWidget* parent, const QString& name) {
    T* w = parent->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
  }
  QString text(QWidget* browser, const char* box) { return in<QLineEdit>(browser, QString::fromLatin1(box))->text(); }

  TempFolder folder;
  LibraryContents ids;
};

TEST_F(BrowserWindowTest, PickingALevelShowsARecordAndTheButtonsStepThroughTheList) {
  nivora::LibraryBrowser* browser = openBrowser();
  ASSERT_NE(browser, nullptr);
  EXPECT_EQ(browser->windowTitle(), QStringLiteral("Select Level"));
  EXPECT_EQ(in<QPushButton>(browser, QStringLiteral("Command3"))->text(), QStringLiteral("successivo"));
  for (int c : {0, 40, 80}) EXPECT_FALSE(shown(in(browser, QStringLiteral("Text2_%1").arg(c))));

  QTest::mouseClick(in<QRadioButton>(browser, QStringLiteral("Option1_7")), Qt::LeftButton);
  EXPECT_EQ(text(browser, "numerototale"), QStringLiteral("12"));
  EXPECT_EQ(text(browser, "livelloscelto"), QStringLiteral("7"));
  EXPECT_EQ(text(browser, "numeroselezionato"), QStringLiteral("4"));  // Int(0.25 * 12) + 1
  EXPECT_EQ(text(browser, "id"), QStringLiteral("4"));

  QTest::mouseClick(in<QPushButton>(browser, QStringLiteral("Command5")), Qt::LeftButton);
  QTest::mouseClick(in<QPushButton>(browser, QStringLiteral("Command3")), Qt::LeftButton);
  EXPECT_EQ(text(browser, "numeroselezionato"), QStringLiteral("2"));
  EXPECT_EQ(text(browser, "difftxt"), QStringLiteral("110"));
  const std::string stringa = window.library().store()->get(ids.level7[1])->stringa;
  for (int c = 0; c < 81; ++c) {
    auto* box = in<QLabel>(browser, QStringLiteral("Text2_%1").arg(c));
    EXPECT_TRUE(shown(box));
    EXPECT_EQ(box->text().toStdString(), stringa.substr(static_cast<std::size_t>(c), 1)) << c;
    EXPECT_EQ(box->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  }
  // The main window's grid id follows the record shown.
  EXPECT_EQ(find<QLineEdit>(QStringLiteral("txtprogressivo"))->text(), QStringLiteral("2"));

  // Typing a number shows that record; one past the count is out of range.
  QLineEdit* number = in<QLineEdit>(browser, QStringLiteral("numeroselezionato"));
  number->selectAll();
  QTest::keyClicks(number, QStringLiteral("9"));
  EXPECT_EQ(text(browser, "id"), QStringLiteral("9"));
  QTest::keyClicks(number, QStringLiteral("9"));  // "99"
  EXPECT_EQ(messages.shown, std::vector<std::string>{"record fuori dal campo"});
  EXPECT_EQ(text(browser, "id"), QStringLiteral("9"));
}

// The windows that own the message boxes shown while `run` runs, each box answered as it shows.
std::vector<QWidget*> ownersOfMessageBoxesDuring(const std::function<void()>& run) {
  std::vector<QWidget*> owners;
  QTimer answer;
  answer.setInterval(0);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box || !box->isVisible()) continue;
      owners.push_back(box->parentWidget());
      box->done(QMessageBox::Ok);
    }
  });
  answer.start();
  run();
  answer.stop();
  return owners;
}

// The program's browser shows its message boxes over itself, so they never bring the main window up
// over it: a level without records, a number past the count, a load of a record that is no puzzle.
TEST_F(BrowserWindowTest, ItsMessageBoxesBelongToTheBrowser) {
  auto* browser = new nivora::LibraryBrowser(model, window.library(), nullptr, &window);
  browser->setAttribute(Qt::WA_DeleteOnClose, false);
  browser->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(browser));
  browser->model().rnd = [] { return 0.0; };
  struct Case {
    const char* what;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"a level without records", [&] { browser->model().Option1_Click(21); }},
      {"a number past the count", [&] { browser->model().setNumeroselezionato("99"); }},
      {"a record that is no puzzle",
       [&] {
         browser->model().Option1_Click(9);
         browser->model().Command1_Click();
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(ownersOfMessageBoxesDuring(k.run), std::vector<QWidget*>{browser});
  }
  EXPECT_TRUE(messages.shown.empty());
  delete browser;
}

// A library that cannot be opened is told over the browser too, not over the main window.
TEST_F(BrowserWindowTest, ALibraryThatCannotBeOpenedIsToldOverTheBrowser) {
  TempFolder elsewhere;
  nivora::LibraryAccess broken;
  nivora::tellLibraryOpenFailures(broken, model);
  broken.setFolder(elsewhere.path());
  fs::create_directories(broken.path());  // a folder where the file should be
  auto* browser = new nivora::LibraryBrowser(model, broken, nullptr, &window);
  browser->setAttribute(Qt::WA_DeleteOnClose, false);
  browser->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(browser));
  EXPECT_EQ(ownersOfMessageBoxesDuring([&] { browser->model().Option1_Click(7); }), std::vector<QWidget*>{browser});
  EXPECT_TRUE(messages.shown.empty());
  delete browser;
}

// While another program holds the library, the browser answers: events go through, a second
// click is dropped, and the read goes on once the library is free.
// The browser answers while another program holds the library: a second level clicked meanwhile is
// refused with a word, and the first read goes on once the library is free.
TEST_F(BrowserWindowTest, TheBrowserAnswersWhileAnotherProgramHoldsTheLibrary) {
  nivora::LibraryBrowser* browser = openBrowser();
  ASSERT_NE(browser, nullptr);
  SQLite::Database holder(window.library().path(), SQLite::OPEN_READWRITE);
  holder.exec("BEGIN EXCLUSIVE");
  bool answered = false;
  QTimer::singleShot(0, browser, [&] {
    answered = true;
    QTest::mouseClick(in<QRadioButton>(browser, QStringLiteral("Option1_5")), Qt::LeftButton);
    // The option of the level being read stays chosen.
    EXPECT_TRUE(in<QRadioButton>(browser, QStringLiteral("Option1_7"))->isChecked());
    holder.exec("ROLLBACK");
  });
  QTest::mouseClick(in<QRadioButton>(browser, QStringLiteral("Option1_7")), Qt::LeftButton);
  EXPECT_TRUE(answered);
  EXPECT_EQ(messages.shown, std::vector<std::string>{"Waiting for the library: try again once it has answered."});
  EXPECT_EQ(text(browser, "livelloscelto"), QStringLiteral("7"));
  EXPECT_EQ(text(browser, "numerototale"), QStringLiteral("12"));
  EXPECT_TRUE(in<QRadioButton>(browser, QStringLiteral("Option1_7"))->isChecked());
}

// Closing the browser while it waits for the library ends the wait and closes it, without a word.
TEST_F(BrowserWindowTest, ClosingTheBrowserWhileItWaitsEndsTheWaitAndClosesIt) {
  QPointer<nivora::LibraryBrowser> browser = openBrowser();
  ASSERT_FALSE(browser.isNull());
  SQLite::Database holder(window.library().path(), SQLite::OPEN_READWRITE);
  holder.exec("BEGIN EXCLUSIVE");
  QTimer::singleShot(0, browser, [&] { browser->close(); });
  QTest::mouseClick(in<QRadioButton>(browser, QStringLiteral("Option1_7")), Qt::LeftButton);
  EXPECT_TRUE(browser.isNull() || !browser->isVisible());
  EXPECT_TRUE(messages.shown.empty());
  holder.exec("ROLLBACK");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(browser.isNull());
}

// The user closes the browser while it waits for the library and opens it again from the menu
// before the wait has ended: the wait goes on, and the browser stays open with the record it read.
TEST_F(BrowserWindowTest, ABrowserOpenedAgainWhileItsClosedReadWaitsStaysOpen) {
  QPointer<nivora::LibraryBrowser> browser = openBrowser();
  ASSERT_FALSE(browser.isNull());
  SQLite::Database holder(window.library().path(), SQLite::OPEN_READWRITE);
  holder.exec("BEGIN EXCLUSIVE");
  QTimer::singleShot(0, browser, [&] {
    browser->close();
    find<QAction>(QStringLiteral("mnulibreria"))->trigger();
    QTimer::singleShot(0, browser, [&] { holder.exec("ROLLBACK"); });
  });
  QTest::mouseClick(in<QRadioButton>(browser, QStringLiteral("Option1_7")), Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_FALSE(browser.isNull()) << "the browser closed itself";
  EXPECT_TRUE(browser->isVisible());
  EXPECT_EQ(window.libraryBrowser(), browser.data());
  EXPECT_EQ(text(browser, "livelloscelto"), QStringLiteral("7"));
  EXPECT_EQ(text(browser, "numerototale"), QStringLiteral("12"));
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(BrowserWindowTest, SavesAScreenshotOfTheBrowserShowingARecord) {
  nivora::LibraryBrowser* browser = openBrowser();
  ASSERT_NE(browser, nullptr);
  QTest::mouseClick(in<QRadioButton>(browser, QStringLiteral("Option1_7")), Qt::LeftButton);
  QDir().mkpath(QStringLiteral(NIVORA_SCREENSHOT_DIR));
  const QPixmap shot = browser->grab();
  ASSERT_FALSE(shot.isNull());
  EXPECT_TRUE(shot.save(QStringLiteral(NIVORA_SCREENSHOT_DIR "/library_browser.png")));
}

TEST_F(BrowserWindowTest, LoadingClosesTheBrowserAndPutsThePuzzleIntoTheMainGrid) {
  nivora::LibraryBrowser* browser = openBrowser();
  ASSERT_NE(browser, nullptr);
  QPointer<nivora::LibraryBrowser> watched(browser);
  QTest::mouseClick(in<QRadioButton>(browser, QStringLiteral("Option1_7")), Qt::LeftButton);
  QTest::mouseClick(in<QPushButton>(browser, QStringLiteral("Command1")), Qt::LeftButton);
  EXPECT_TRUE(watched.isNull() || !watched->isVisible());
  QTRY_VERIFY(watched.isNull());  // destroyed once its click has returned
  EXPECT_EQ(window.libraryBrowser(), nullptr);

  EXPECT_EQ(find<QLineEdit>(QStringLiteral("filetxt"))->text(), QStringLiteral("Level 7, puzzle 4"));
  const std::string stringa = window.library().store()->get(ids.level7[3])->stringa;
  for (int c = 0; c < 81; ++c) {
    const std::string given = stringa[static_cast<std::size_t>(c)] == '.' ? "" : stringa.substr(c, 1);
    EXPECT_EQ(digitBox(c)->text().toStdString(), given) << c;
  }
  EXPECT_FALSE(find<QLineEdit>(QStringLiteral("txtlivello"))->text().isEmpty());
  EXPECT_EQ(window.library().store()->get(ids.level7[3])->livello, model.session.grading.stats.puzzleLevel);

  // The next opening builds a new window.
  window.findChild<QAction*>(QStringLiteral("libreria"))->trigger();
  ASSERT_NE(window.libraryBrowser(), nullptr);
  EXPECT_TRUE(text(window.libraryBrowser(), "numerototale").isEmpty());
}

TEST_F(BrowserWindowTest, AWindowOpenedInItalianHasItalianCaptions) {
  model.cmdlan_Click();
  nivora::LibraryBrowser* browser = openBrowser();
  ASSERT_NE(browser, nullptr);
  EXPECT_EQ(browser->windowTitle(), QStringLiteral("Selezione Livello"));
  EXPECT_EQ(in<QLabel>(browser, QStringLiteral("LabelL5"))->text(),
            QStringLiteral("Livello 5 - DIFFICILE - coppie nascoste"));
  EXPECT_EQ(in<QLabel>(browser, QStringLiteral("Label14"))->text(), QStringLiteral("difficoltà"));
}

}  // namespace
}  // namespace uitest
