// The Qt services of the file and print commands: puzzle files read in pieces and replaced whole,
// the choice of the printer, and an image printed into a PDF file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <memory>
#include <sstream>

#include "model/files/puzzle_file_texts.h"
#include "platform/qt/qt_file_dialog.h"
#include "platform/qt/qt_puzzle_file_access.h"
#include "platform/qt/qt_window_printer.h"

namespace uitest {
namespace {

std::string contentOf(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The number of pages of a PDF file written by Qt: its page objects.
int pdfPageCount(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QString text = QString::fromLatin1(file.readAll());
  if (!text.startsWith(QStringLiteral("%PDF"))) return -1;
  return static_cast<int>(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

void pointAtPdf(QPrinter& printer, const QString& path) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
}

// Answers the next modal window of type T once it shows: `answer` gets it, reads what it needs and
// closes it, or leaves it open for the user's next step. A window that stays open after its answer
// is closed a little later, so that the test fails instead of hanging.
template <class T>
void whenShown(std::function<void(T&)> answer) {
  auto* poll = new QTimer;
  auto attempts = std::make_shared<int>(0);
  QObject::connect(poll, &QTimer::timeout, [poll, attempts, answer] {
    if (auto* window = qobject_cast<T*>(QApplication::activeModalWidget())) {
      poll->deleteLater();
      QPointer<T> shown(window);
      answer(*window);
      if (!shown || !shown->isVisible()) return;
      QTimer::singleShot(30000, shown, [shown] {
        if (!shown->isVisible()) return;
        ADD_FAILURE() << "a " << T::staticMetaObject.className() << " stayed open";
        shown->reject();
      });
    } else if (++*attempts > 3000) {
      poll->deleteLater();
      ADD_FAILURE() << "no " << T::staticMetaObject.className() << " showed";
    }
  });
  poll->start(10);
}

// The dialog's file name box.
QLineEdit* fileNameBox(QFileDialog& d) {
  auto* box = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  EXPECT_NE(box, nullptr) << "the file dialog has no file name box";
  return box;
}

// What the user does in the dialog: choose the filter, then, once the file name box has the focus
// the dialog gives it, type a name over the one proposed and press Return.
void typeName(QFileDialog& d, int filter, const QString& name) {
  d.selectNameFilter(d.nameFilters().value(filter));
  QLineEdit* box = fileNameBox(d);
  if (!box) return d.reject();
  if (!QTest::qWaitFor([box] { return box->hasFocus(); }, 30000)) {
    ADD_FAILURE() << "the file name box never had the focus";
    return d.reject();
  }
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(box, name);
  QTest::keyClick(box, Qt::Key_Return);
}

TEST(QtFileDialogs, ShowTheConvertedFiltersProposeTheNameAndReturnTheChoice) {
  QTemporaryDir folder;
  QWidget parent;
  nivora::QtFileDialog dialogs(&parent);
  const QString chosen = folder.filePath(QStringLiteral("chosen.sav"));

  ASSERT_TRUE(nivora::QtPuzzleFileAccess().replace(chosen.toStdString(), "x"));
  QStringList openFilters;
  whenShown<QFileDialog>([&](QFileDialog& d) {
    openFilters = d.nameFilters();
    typeName(d, 0, chosen);
  });
  EXPECT_EQ(dialogs.chooseFileToOpen(nivora::openDialogFilter), chosen.toStdString());
  ASSERT_EQ(openFilters.size(), 5);
  EXPECT_EQ(openFilters[3], QStringLiteral("nivorasol (*.nvr *.txt)"));

  QString proposed;
  QStringList saveFilters;
  whenShown<QFileDialog>([&](QFileDialog& d) {
    if (QLineEdit* box = fileNameBox(d)) proposed = box->text();
    saveFilters = d.nameFilters();
    d.reject();
  });
  EXPECT_EQ(dialogs.chooseFileToSave(nivora::saveDialogFilter, "2x3 - 1x3 "), std::nullopt);
  EXPECT_EQ(proposed, QStringLiteral("2x3 - 1x3 "));
  EXPECT_EQ(saveFilters.size(), 4);
  EXPECT_EQ(saveFilters.value(3), QStringLiteral("brevalto (*.brv)"));
}

// The user types a name in the save dialog under one of its filters. A name without an extension
// takes the filter's from the dialog itself; every other name comes back as typed, with the
// chosen filter's extension beside it.
TEST(QtFileDialogs, TheSaveDialogGivesANameWithoutAnExtensionThatOfTheChosenFilter) {
  QTemporaryDir folder;
  QWidget parent;
  nivora::QtFileDialog dialogs(&parent);
  struct Case {
    const char* typed;
    int filter;  // of the save filters: sav, txt, nvr, brv
    const char* name;
    const char* extension;
  };
  const Case cases[] = {
      {"2x3 - 1x3", 0, "2x3 - 1x3.sav", "sav"}, {"mine", 3, "mine.brv", "brv"},
      {"mine", 2, "mine.nvr", "nvr"},           {"mine.txt", 3, "mine.txt", "brv"},
      {"mine.sas", 0, "mine.sas", "sav"},       {"level 1.5", 1, "level 1.5", "txt"},
  };
  const std::string proposed = folder.filePath(QStringLiteral("proposed")).toStdString();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    whenShown<QFileDialog>([&](QFileDialog& d) { typeName(d, c.filter, QString::fromLatin1(c.typed)); });
    const std::optional<nivora::SaveChoice> choice = dialogs.chooseFileToSave(nivora::saveDialogFilter, proposed);
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->name, folder.filePath(QString::fromLatin1(c.name)).toStdString());
    EXPECT_EQ(choice->filterExtension, c.extension);
  }
}

// Typed without its extension, the name of a file that is there brings the dialog's own question,
// which names the file the extension makes: No keeps the dialog open, Yes takes the name.
TEST(QtFileDialogs, TheSaveDialogAsksBeforeReplacingTheFileItsExtensionNames) {
  QTemporaryDir folder;
  QWidget parent;
  nivora::QtFileDialog dialogs(&parent);
  const QString kept = folder.filePath(QStringLiteral("keep_me.sav"));
  ASSERT_TRUE(nivora::QtPuzzleFileAccess().replace(kept.toStdString(), "old"));
  const std::string proposed = folder.filePath(QStringLiteral("proposed")).toStdString();
  for (const bool replace : {false, true}) {
    SCOPED_TRACE(replace ? "yes" : "no");
    QString question;
    bool dialogStayed = false;
    whenShown<QFileDialog>([&](QFileDialog& d) {
      whenShown<QMessageBox>([&](QMessageBox& box) {
        question = box.text();
        box.button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
      });
      typeName(d, 0, QStringLiteral("keep_me"));
      dialogStayed = d.isVisible();
      if (dialogStayed) d.reject();
    });
    const std::optional<nivora::SaveChoice> choice = dialogs.chooseFileToSave(nivora::saveDialogFilter, proposed);
    EXPECT_TRUE(question.contains(QStringLiteral("keep_me.sav"))) << question.toStdString();
    EXPECT_EQ(dialogStayed, !replace);
    EXPECT_EQ(choice.has_value(), replace);
    if (choice) {
      EXPECT_EQ(choice->name, kept.toStdString());
    }
  }
}

// The name of a folder typed in the save dialog opens the folder, as it does without a filter
// extension; a name typed there next is saved in it.
TEST(QtFileDialogs, AFolderNameTypedInTheSaveDialogOpensTheFolder) {
  QTemporaryDir folder;
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sub")));
  QWidget parent;
  nivora::QtFileDialog dialogs(&parent);
  QString directoryAfterTheFolderName;
  whenShown<QFileDialog>([&](QFileDialog& d) {
    typeName(d, 0, QStringLiteral("sub"));
    directoryAfterTheFolderName = d.directory().absolutePath();
    if (d.isVisible()) typeName(d, 0, QStringLiteral("mine"));
  });
  const std::optional<nivora::SaveChoice> choice =
      dialogs.chooseFileToSave(nivora::saveDialogFilter, folder.filePath(QStringLiteral("proposed")).toStdString());
  EXPECT_EQ(directoryAfterTheFolderName.toStdString(), folder.filePath(QStringLiteral("sub")).toStdString());
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(choice->name, folder.filePath(QStringLiteral("sub/mine.sav")).toStdString());
}

TEST(PuzzleFileAccess, ReplacesAFileWholeAndFailsWithoutTouchingWhatIsThere) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  nivora::QtPuzzleFileAccess files;
  const QString file = folder.filePath(QStringLiteral("p.sav"));
  ASSERT_TRUE(files.replace(file.toStdString(), std::string(200, '1')));
  ASSERT_TRUE(files.replace(file.toStdString(), "short\r\n"));
  EXPECT_EQ(contentOf(file), "short\r\n");

  EXPECT_FALSE(files.replace(folder.filePath(QStringLiteral("missing/p.sav")).toStdString(), "x"));
  EXPECT_FALSE(files.replace(folder.path().toStdString(), "x"));  // a folder is no file
  EXPECT_EQ(contentOf(file), "short\r\n");
  EXPECT_TRUE(QFileInfo(folder.path()).isDir());
}

TEST(PuzzleFileAccess, ReadsInPiecesUntilTheConsumerHasEnough) {
  QTemporaryDir folder;
  nivora::QtPuzzleFileAccess files;
  const QString file = folder.filePath(QStringLiteral("big.txt"));
  std::string content;
  for (int i = 0; i < 50'000; ++i) content.push_back(static_cast<char>('a' + i % 26));
  ASSERT_TRUE(files.replace(file.toStdString(), content));

  std::string whole;
  int pieces = 0;
  EXPECT_TRUE(files.read(file.toStdString(), [&](std::string_view bytes) {
    whole += bytes;
    ++pieces;
    return true;
  }));
  EXPECT_EQ(whole, content);
  EXPECT_GT(pieces, 1);

  std::string first;
  EXPECT_TRUE(files.read(file.toStdString(), [&](std::string_view bytes) {
    first += bytes;
    return false;
  }));
  EXPECT_EQ(first, content.substr(0, first.size()));
  EXPECT_LT(first.size(), content.size());

  EXPECT_FALSE(
      files.read(folder.filePath(QStringLiteral("missing.txt")).toStdString(), [](std::string_view) { return true; }));
  EXPECT_FALSE(files.read(folder.path().toStdString(), [](std::string_view) { return true; }));
}

TEST(WindowPrinter, TheDefaultPrinterIsTakenWithoutADialogAndOtherwiseTheDialogChooses) {
  QPrinter printer;
  int dialogs = 0;
  const auto dialog = [&](bool accept) {
    return [&dialogs, accept](QPrinter&) {
      ++dialogs;
      return accept;
    };
  };
  EXPECT_TRUE(nivora::pickPrinter(printer, QPrinterInfo(), dialog(true)));
  EXPECT_FALSE(nivora::pickPrinter(printer, QPrinterInfo(), dialog(false)));
  EXPECT_EQ(dialogs, 2);
  EXPECT_FALSE(nivora::pickPrinter(printer, QPrinterInfo(), {}));
  // With a default printer on this machine, no dialog is shown.
  if (!QPrinterInfo::defaultPrinter().isNull()) {
    EXPECT_TRUE(nivora::pickPrinter(printer, QPrinterInfo::defaultPrinter(), dialog(false)));
    EXPECT_EQ(dialogs, 2);
  }
}

TEST(WindowPrinter, AnImageIsPrintedOnOnePageOfAPdfFile) {
  QTemporaryDir folder;
  const QString pdf = folder.filePath(QStringLiteral("image.pdf"));
  QImage image(300, 200, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter(&image).fillRect(20, 20, 100, 50, Qt::red);

  QPrinter printer(QPrinter::HighResolution);
  pointAtPdf(printer, pdf);
  ASSERT_TRUE(nivora::printImage(printer, image));
  EXPECT_EQ(pdfPageCount(pdf), 1);
  EXPECT_GT(QFileInfo(pdf).size(), 1000);

  QPrinter nothing(QPrinter::HighResolution);
  pointAtPdf(nothing, folder.filePath(QStringLiteral("null.pdf")));
  EXPECT_FALSE(nivora::printImage(nothing, QImage()));
}

}  // namespace
}  // namespace uitest
