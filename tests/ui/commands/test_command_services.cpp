// The Qt services of the file and print commands: puzzle files read in pieces and replaced whole,
// the choice of the printer, and an image printed into a PDF file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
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

// Answers the next file dialog once it shows: `answer` gets the dialog, reads what it needs and
// accepts or rejects it.
void whenFileDialogShows(std::function<void(QFileDialog&)> answer) {
  auto* poll = new QTimer;
  auto attempts = std::make_shared<int>(0);
  QObject::connect(poll, &QTimer::timeout, [poll, attempts, answer] {
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      poll->deleteLater();
      answer(*dialog);
      // A dialog that did not take the answer is closed, so that the test fails instead of hanging.
      QTimer::singleShot(5000, dialog, [dialog] {
        if (!dialog->isVisible()) return;
        ADD_FAILURE() << "the file dialog did not close";
        dialog->reject();
      });
    } else if (++*attempts > 500) {
      poll->deleteLater();
      ADD_FAILURE() << "no file dialog showed";
    }
  });
  poll->start(10);
}

TEST(QtFileDialogs, ShowTheConvertedFiltersProposeTheNameAndReturnTheChoice) {
  QTemporaryDir folder;
  QWidget parent;
  nivora::QtFileDialog dialogs(&parent);
  const QString chosen = folder.filePath(QStringLiteral("chosen.sav"));

  ASSERT_TRUE(nivora::QtPuzzleFileAccess().replace(chosen.toStdString(), "x"));
  QStringList openFilters;
  whenFileDialogShows([&](QFileDialog& d) {
    openFilters = d.nameFilters();
    d.selectFile(chosen);
    static_cast<QDialog&>(d).accept();
  });
  EXPECT_EQ(dialogs.chooseFileToOpen(nivora::openDialogFilter), chosen.toStdString());
  ASSERT_EQ(openFilters.size(), 5);
  EXPECT_EQ(openFilters[3], QStringLiteral("nivorasol (*.nvr *.txt)"));

  QString proposed;
  QStringList saveFilters;
  whenFileDialogShows([&](QFileDialog& d) {
    proposed = d.selectedFiles().value(0);
    saveFilters = d.nameFilters();
    d.reject();
  });
  EXPECT_EQ(dialogs.chooseFileToSave(nivora::saveDialogFilter, "2x3 - 1x3 "), std::nullopt);
  EXPECT_TRUE(proposed.endsWith(QStringLiteral("/2x3 - 1x3 "))) << proposed.toStdString();
  EXPECT_EQ(saveFilters.size(), 4);
  EXPECT_EQ(saveFilters.value(3), QStringLiteral("brevalto (*.brv)"));
}

// The user types a name in the save dialog under one of its filters: a name without an extension
// takes the filter's, so that the file is written in that format and the open dialog lists it.
TEST(QtFileDialogs, ASavedNameWithoutAnExtensionTakesThatOfTheChosenFilter) {
  QTemporaryDir folder;
  QWidget parent;
  nivora::QtFileDialog dialogs(&parent);
  struct Case {
    const char* typed;
    int filter;  // of the save filters: sav, txt, nvr, brv
    const char* saved;
  };
  const Case cases[] = {
      {"2x3 - 1x3", 0, "2x3 - 1x3.sav"}, {"mine", 3, "mine.brv"},     {"mine", 2, "mine.nvr"},
      {"mine.txt", 3, "mine.txt"},       {"mine.sas", 0, "mine.sas"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    whenFileDialogShows([&](QFileDialog& d) {
      d.selectNameFilter(d.nameFilters().value(c.filter));
      d.selectFile(folder.filePath(QString::fromLatin1(c.typed)));
      static_cast<QDialog&>(d).accept();
    });
    EXPECT_EQ(dialogs.chooseFileToSave(nivora::saveDialogFilter, "2x3 - 1x3"),
              folder.filePath(QString::fromLatin1(c.saved)).toStdString());
  }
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
