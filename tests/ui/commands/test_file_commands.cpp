// New, Open and Save on the main-window model: the road of an opened or saved puzzle (count,
// grading, log, level boxes), the round trip of every format, and the files and dialogs that must
// change nothing.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "batch/puzzle_entry.h"
#include "model/files/puzzle_file_reader.h"
#include "model/files/puzzle_file_texts.h"
#include "model/files/puzzle_file_writer.h"
#include "ui/commands/command_fixture.h"

namespace uitest {
namespace {

using nivora::boxedGridText;
using nivora::flatGridText;

// What the batch road makes of a puzzle: the log, the report and the count.
struct DirectGrading {
  std::string log;
  std::optional<nivora::LevelReport> report;
  int solutionCount = 0;
  std::string solution;
};

// The solution digits that an earlier puzzle left guide the chain searches of a puzzle without a
// unique solution, so a direct grading starts from them too.
DirectGrading gradeDirectly(const std::string& puzzle, const std::string& earlierSolution = "") {
  nivora::GridState g;
  std::copy(earlierSolution.begin(), earlierSolution.end(), g.solutionDigit.begin());
  nivora::loadGivens(g, *nivora::parsePuzzleText(puzzle));
  nivora::BatchContext ctx;
  nivora::SolutionCounter counter;
  nivora::GradingState state;
  const nivora::PuzzleEntry entry = nivora::countAndGrade(g, ctx, counter, state);
  return {state.log.text(), entry.outcome.report, entry.solutionCount, std::string(g.solutionDigit.data(), 81)};
}

nivora::Digits81 digits(const std::string& puzzle) { return *nivora::parsePuzzleText(puzzle); }

// What a command that changes nothing must leave as it was.
struct Shown {
  std::string boxes, givens, log, filetxt, txtlivello, testototale, liv2;
  std::array<std::int32_t, 108> candidates;
  std::uint8_t filledCount;
  bool marksShown;

  bool operator==(const Shown&) const = default;
};

class FileCommandTest : public CommandTest {
 protected:
  Shown shown() const {
    return {boxesText(),
            givensText(),
            model.session.grading.log.text(),
            model.control("filetxt").text,
            model.control("txtlivello").text,
            model.control("testototale").text,
            model.control("liv_2").text,
            grid.candidateMask,
            grid.filledCount,
            model.pencilMarksShown()};
  }

  // Checks that the grid holds `puzzle` as an entered puzzle: the givens in the boxes and the
  // state, empty boxes in the window-text colour, fresh candidates, the counts, the flags.
  void expectEntered(const std::string& puzzle) {
    nivora::GridState fresh;
    nivora::loadGivens(fresh, digits(puzzle));
    EXPECT_EQ(givensText(), puzzle);
    EXPECT_EQ(boxesText(), puzzle);
    for (int c = 0; c < 81; ++c) {
      SCOPED_TRACE(c);
      EXPECT_EQ(grid.cellValue[c], fresh.cellValue[c]);
      EXPECT_EQ(grid.candidateMask[c], fresh.candidateMask[c]);
      if (puzzle[c] == '.') {
        EXPECT_EQ(model.Text1(c).foreColour, nivora::colourWindowText);
      }
    }
    EXPECT_EQ(grid.filledCount, fresh.filledCount);
    EXPECT_EQ(model.control("txtesposti").text, std::to_string(fresh.filledCount));
    EXPECT_EQ(model.control("txtvuoti").text, std::to_string(81 - fresh.filledCount));
    EXPECT_FALSE(model.ins_data);
    EXPECT_FALSE(context.filelibreria);
    EXPECT_FALSE(model.control("bkglabel").visible);
  }

  void expectLevelBoxes(const nivora::LevelReport& report) {
    EXPECT_EQ(model.control("txtlivello").text, report.txtlivello);
    EXPECT_EQ(model.control("txtlivello1").text, report.txtlivello1);
    EXPECT_EQ(model.control("testototale").text, report.testototale);
    for (int level = 1; level <= nivora::highestLevel; ++level)
      EXPECT_EQ(model.control("liv_" + std::to_string(level)).text, report.liv[level]) << level;
  }
};

TEST_F(FileCommandTest, AnOpenedPuzzleIsCountedGradedAndShownAsTheBatchRoadDoes) {
  context.filelibreria = true;  // a library puzzle was in the grid
  model.mnupencil_Click();
  const std::string name = writeFile("easy.sav", std::string(easyPuzzle) + "\r\n");
  ASSERT_TRUE(open(name));

  const DirectGrading direct = gradeDirectly(easyPuzzle);
  ASSERT_TRUE(direct.report.has_value());
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(dialog.openFilters, std::vector<std::string>{std::string(nivora::openDialogFilter)});
  expectEntered(easyPuzzle);
  for (int c = 0; c < 81; ++c)
    if (easyPuzzle[c] != '.') {
      EXPECT_EQ(model.Text1(c).foreColour, nivora::colourRed) << c;
    }
  EXPECT_EQ(model.control("filetxt").text, name);
  EXPECT_EQ(std::string(grid.solutionDigit.data(), 81), direct.solution);
  EXPECT_EQ(model.session.counter.solutionCount, 1);

  // The log and the level boxes are those of the batch road, line for line.
  EXPECT_EQ(model.session.grading.log.text(), direct.log);
  EXPECT_GT(model.session.grading.log.lineCount(), 40);
  expectLevelBoxes(*direct.report);
  EXPECT_EQ(model.control("txtlivello1").text, "2x3 - 1x3 ");

  // The menu item leaves the pencil marks shown: the empty digit boxes step aside.
  EXPECT_TRUE(model.pencilMarksShown());
  for (int c = 0; c < 81; ++c) EXPECT_EQ(model.Text1(c).visible, easyPuzzle[c] != '.') << c;
}

TEST_F(FileCommandTest, OpeningAnotherPuzzleReplacesTheLogAndTheLevel) {
  ASSERT_TRUE(open(writeFile("a.sav", flatGridText(digits(easyPuzzle)))));
  ASSERT_TRUE(open(writeFile("b.sav", flatGridText(digits(twoSolutions)))));
  const DirectGrading direct = gradeDirectly(twoSolutions, gradeDirectly(easyPuzzle).solution);
  EXPECT_EQ(model.session.grading.log.text(), direct.log);
  EXPECT_EQ(model.control("txtlivello").text, "");  // a puzzle that is not finished has no level
  expectEntered(twoSolutions);
}

// Every readable format opens; whatever it is saved as opens again as the same puzzle, and the
// saved file holds exactly the content of its format.
TEST_F(FileCommandTest, EveryFormatOpensSavesAndOpensAgainAsTheSamePuzzle) {
  // The name given in the save dialog, under its first filter, and the name written.
  const std::pair<const char*, const char*> savedNames[] = {
      {"out.sav", "out.sav"},
      {"out.txt", "out.txt"},
      {"out.nvr", "out.nvr"},
      {"out.brv", "out.brv"},
      {"out.BRV", "out.BRV"},
      {"out.sas", "out.sas"},
      {"no extension", "no extension.sav"},
  };
  for (const std::string puzzle : {easyPuzzle, twoSolutions, emptyGrid}) {
    const nivora::Digits81 grid81 = digits(puzzle);
    const std::pair<std::string, std::string> sources[] = {
        {"in.sav", flatGridText(grid81)},
        {"in.txt", "title without cells\r\n" + flatGridText(grid81)},
        {"in.brv", boxedGridText(grid81)},
        {"in.sas",
         [&] {
           std::string line;
           for (int d : grid81) (line += std::to_string(d)) += ',';
           return line + "\r\n";
         }()},
    };
    for (const auto& [sourceName, content] : sources) {
      for (const auto& [givenName, savedName] : savedNames) {
        SCOPED_TRACE(puzzle + " " + sourceName + " -> " + givenName);
        ASSERT_TRUE(open(writeFile(sourceName, content)));
        expectEntered(puzzle);
        const std::string saved = path(savedName);
        ASSERT_TRUE(save(path(givenName)));
        EXPECT_EQ(readFile(saved), nivora::puzzleFileContent(savedName, grid81));
        model.mnunew_Click();
        ASSERT_TRUE(open(saved));
        expectEntered(puzzle);
        EXPECT_EQ(model.control("filetxt").text, saved);
        QFile::remove(QString::fromStdString(saved));  // the next round writes it anew
      }
    }
  }
}

TEST_F(FileCommandTest, ACancelledOpenChangesNothing) {
  ASSERT_TRUE(open(writeFile("easy.sav", easyPuzzle)));
  ASSERT_TRUE(model.writeDigitBox(0, "5"));
  messages.shown.clear();
  const Shown before = shown();
  dialog.answers.push_back(std::nullopt);
  EXPECT_FALSE(model.mnuopen_Click());
  EXPECT_EQ(shown(), before);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(model.isPuzzleLoaded());
}

// Files that are no puzzle: the error message in the language of the moment, and nothing else.
TEST_F(FileCommandTest, AFileThatCannotBeReadShowsTheErrorAndChangesNothing) {
  std::string binary;
  for (int i = 0; i < 600; ++i) binary.push_back(static_cast<char>(0x80 + i % 0x70));
  binary += std::string(1, '\0') + "\x01\x02\x1b";
  std::string eightyCells(easyPuzzle);
  eightyCells.pop_back();
  std::string commaTwelve;
  for (int c = 0; c < 81; ++c) commaTwelve += c == 40 ? "12," : "1,";
  std::string commaLetter;
  for (int c = 0; c < 81; ++c) commaLetter += c == 3 ? "a," : "0,";
  std::string commaEighty;
  for (int c = 0; c < 80; ++c) commaEighty += "0,";
  const std::pair<std::string, std::string> badFiles[] = {
      {"empty.sav", ""},
      {"short.sav", eightyCells + "\r\n"},
      {"binary.sav", binary},
      {"letters.txt", "no cells in this text at all\r\nnor here\r\n"},
      {"huge.txt", std::string(4 << 20, 'a') + "\r\n"},
      {"twelve.sas", commaTwelve + "\r\n"},
      {"letter.sas", commaLetter + "\r\n"},
      {"eighty.sas", commaEighty + "\r\n" + commaEighty + "\r\n"},
  };
  ASSERT_TRUE(open(writeFile("easy.sav", easyPuzzle)));
  model.mnupencil_Click();
  for (const nivora::Language language : {nivora::english, nivora::italian}) {
    grid.language = language;
    const std::string message = language == nivora::english ? "error on opening process" : "errore nell'apertura";
    std::vector<std::string> names;
    for (const auto& [name, content] : badFiles) names.push_back(writeFile(name, content));
    names.push_back(path("missing.sav"));
    names.push_back(folder.path().toStdString());  // a folder, not a file
    for (const std::string& name : names) {
      SCOPED_TRACE(name);
      messages.shown.clear();
      const Shown before = shown();
      EXPECT_FALSE(open(name));
      EXPECT_EQ(messages.shown, std::vector<std::string>{message});
      EXPECT_EQ(shown(), before);
      EXPECT_FALSE(model.ins_data);
      EXPECT_FALSE(model.control("bkglabel").visible);
    }
  }
}

// Tells whether anyone opened a FIFO for reading while it was watched: a writer opened without
// blocking succeeds only while a reader holds the FIFO open. The writer is closed at once, so a
// reader blocked in its open gets the end of the file instead of hanging.
class FifoWatch {
 public:
  explicit FifoWatch(std::string path)
      : path_(std::move(path)), watcher_([this] {
          while (!stop_) {
            const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
              opened_ = true;
              ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
          }
        }) {}
  ~FifoWatch() {
    stop_ = true;
    watcher_.join();
  }
  bool openedForReading() const { return opened_; }

 private:
  std::string path_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> opened_{false};
  std::thread watcher_;
};

// What is no regular file is refused before it is opened (a FIFO without a writer blocks the open
// itself, a device streams without end), and a regular file is looked at only up to a bounded
// prefix: the error message, the grid as it was, and the program never held up.
TEST_F(FileCommandTest, DevicesFifosAndHugeFilesWithoutAPuzzleAreRefusedWithoutHoldingTheProgram) {
  ASSERT_TRUE(open(writeFile("easy.sav", easyPuzzle)));
  const std::string fifo = path("no writer.sav");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string image = path("disk image.txt");
  {
    QFile sparse(QString::fromStdString(image));
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
    ASSERT_TRUE(sparse.resize(qint64{64} << 30)) << "a sparse file of 64 GiB";
  }
  struct Case {
    const char* label;
    std::string name;
    std::size_t mostBytesRead;
  };
  const Case cases[] = {
      {"the endless device /dev/zero", "/dev/zero", 0},
      {"a FIFO without a writer", fifo, 0},
      {"a sparse 64 GiB file without a cell", image, nivora::puzzleFilePrefixLimit},
  };
  FifoWatch watch(fifo);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    messages.shown.clear();
    files.bytesRead = 0;
    const Shown before = shown();
    EXPECT_FALSE(open(c.name));
    EXPECT_EQ(messages.shown, std::vector<std::string>{"error on opening process"});
    EXPECT_EQ(shown(), before);
    EXPECT_LE(files.bytesRead, c.mostBytesRead);
  }
  EXPECT_FALSE(watch.openedForReading()) << "the FIFO was opened";
}

TEST_F(FileCommandTest, AHugeFileIsReadOnlyAsFarAsThePuzzleGoes) {
  const std::string name = writeFile("huge.sav", std::string(easyPuzzle) + "\r\n" + std::string(8 << 20, '7'));
  ASSERT_TRUE(open(name));
  expectEntered(easyPuzzle);
  EXPECT_LT(files.bytesRead, 64u << 10);
}

TEST_F(FileCommandTest, SavingATypedGridMakesItThePuzzleAndGradesIt) {
  model.mnunew_Click();
  for (int c = 0; c < 81; ++c)
    if (easyPuzzle[c] != '.') {
      ASSERT_TRUE(model.writeDigitBox(c, std::string(1, easyPuzzle[c])));
    }
  EXPECT_EQ(givensText(), emptyGrid);
  const std::string name = path("typed.nvr");
  ASSERT_TRUE(save(name));

  EXPECT_EQ(dialog.saveFilters, std::vector<std::string>{std::string(nivora::saveDialogFilter)});
  EXPECT_EQ(dialog.proposedNames, std::vector<std::string>{""});  // nothing graded since start-up
  EXPECT_EQ(readFile(name), std::string(easyPuzzle) + "\r\n");
  expectEntered(easyPuzzle);
  EXPECT_EQ(model.control("filetxt").text, name);
  const DirectGrading direct = gradeDirectly(easyPuzzle);
  EXPECT_EQ(model.session.grading.log.text(), direct.log);
  expectLevelBoxes(*direct.report);
  EXPECT_EQ(std::string(grid.solutionDigit.data(), 81), direct.solution);
  EXPECT_TRUE(model.pencilMarksShown());  // Save switches the display: it was off
}

TEST_F(FileCommandTest, SaveProposesTheLastDetailAppendsToTheLogAndSwitchesThePencilMarks) {
  ASSERT_TRUE(open(writeFile("easy.sav", easyPuzzle)));
  ASSERT_TRUE(model.pencilMarksShown());
  const std::string firstLog = model.session.grading.log.text();
  const int firstLines = model.session.grading.log.lineCount();
  // A digit typed before the save becomes a given.
  const std::string typed(1, gradeDirectly(easyPuzzle).solution[0]);
  ASSERT_TRUE(model.writeDigitBox(0, typed));
  const std::string withDigit = typed + std::string(easyPuzzle).substr(1);
  ASSERT_TRUE(save(path("again.sav")));

  EXPECT_EQ(dialog.proposedNames, std::vector<std::string>{"2x3 - 1x3"});  // without the entry's blank
  EXPECT_EQ(model.session.grading.log.text(), firstLog + gradeDirectly(withDigit).log);
  // The steps of the new grading keep their snapshots under their own lines, after the old ones.
  const auto firstNewStep = model.session.grading.log.snapshots().find(firstLines);
  ASSERT_TRUE(firstNewStep.has_value());
  std::string savedGrid = withDigit;
  for (char& ch : savedGrid)
    if (ch == '.') ch = '0';
  EXPECT_EQ(firstNewStep->snapshotGrid, savedGrid);
  EXPECT_TRUE(model.session.grading.log.snapshots().find(1).has_value());
  EXPECT_EQ(model.session.grading.stepCounter, model.session.grading.log.lastLine());
  EXPECT_EQ(givensText(), withDigit);
  EXPECT_EQ(model.Text1(0).foreColour, nivora::colourWindowText);  // typed, though a given now
  EXPECT_FALSE(model.pencilMarksShown());

  // New keeps the detail of the last grading as the proposal.
  model.mnunew_Click();
  dialog.answers.push_back(std::nullopt);
  EXPECT_FALSE(model.mnusave_Click());
  std::string lastDetail = gradeDirectly(withDigit).report->txtlivello1;
  ASSERT_EQ(lastDetail.back(), ' ');
  lastDetail.pop_back();
  EXPECT_EQ(dialog.proposedNames.back(), lastDetail);
}

TEST_F(FileCommandTest, ACancelledOrFailedSaveChangesNothingAndKeepsTheOldFile) {
  ASSERT_TRUE(open(writeFile("easy.sav", easyPuzzle)));
  ASSERT_TRUE(model.writeDigitBox(0, "1"));
  const std::string existing = writeFile("existing.sav", "old content\r\n");
  messages.shown.clear();
  const Shown before = shown();

  dialog.answers.push_back(std::nullopt);
  EXPECT_FALSE(model.mnusave_Click());
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(shown(), before);

  files.failWrites = true;
  EXPECT_FALSE(save(existing));
  EXPECT_EQ(messages.shown, std::vector<std::string>{"error on saving process"});
  EXPECT_EQ(readFile(existing), "old content\r\n");
  EXPECT_EQ(shown(), before);

  files.failWrites = false;
  grid.language = nivora::italian;
  messages.shown.clear();
  EXPECT_FALSE(save(path("no such folder/p.sav")));
  EXPECT_EQ(messages.shown, std::vector<std::string>{"errore nel salvataggio"});
  EXPECT_EQ(shown(), before);
}

// A name given without an extension that Open lists is written with the chosen filter's, in that
// filter's format, and opens again. The dialog asked only about the name it gave back: a file that
// the added extension names is replaced only when the user says so, in the language of the moment.
TEST_F(FileCommandTest, ANameWithoutAListedExtensionTakesTheFiltersAndReplacesAFileOnlyWhenTheUserSaysSo) {
  struct Case {
    const char* given;
    const char* filterExtension;
    const char* written;
  };
  const Case cases[] = {
      {"keep_me", "sav", "keep_me.sav"},       {"level 1.5", "sav", "level 1.5.sav"}, {".hidden", "txt", ".hidden.txt"},
      {"trail.sav ", "sav", "trail.sav .sav"}, {"board", "brv", "board.brv"},         {"mine.", "nvr", "mine.nvr"},
      {"comma.sas", "sav", "comma.sas"},       {"upper.BRV", "brv", "upper.BRV"},     {"typed.txt", "brv", "typed.txt"},
  };
  const std::string old = "old content\r\n";
  const std::string typed(1, gradeDirectly(easyPuzzle).solution[2]);
  std::string withDigit = easyPuzzle;
  withDigit[2] = typed[0];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    const bool extensionAdded = std::string(c.given) != c.written;
    const std::string written = path(c.written);
    dialog.saveFilterExtension = c.filterExtension;

    // No file there: written at once, under the new name only.
    ASSERT_TRUE(open(writeFile("easy.sav", easyPuzzle)));
    messages.asked.clear();
    ASSERT_TRUE(save(path(c.given)));
    EXPECT_TRUE(messages.asked.empty());
    EXPECT_EQ(readFile(written), nivora::puzzleFileContent(c.written, digits(easyPuzzle)));
    EXPECT_EQ(model.control("filetxt").text, written);
    if (extensionAdded) {
      EXPECT_FALSE(QFile::exists(QString::fromStdString(path(c.given))));
    }
    ASSERT_TRUE(open(written));
    expectEntered(easyPuzzle);

    // A file there: a name that kept its extension was the dialog's to ask about; one that got it
    // here is asked about, and No leaves the file and the grid as they were.
    for (const nivora::Language language : {nivora::english, nivora::italian}) {
      grid.language = language;
      writeFile(c.written, old);
      ASSERT_TRUE(model.writeDigitBox(2, typed));
      const Shown before = shown();
      messages.shown.clear();
      messages.asked.clear();
      messages.answers = {false};
      EXPECT_EQ(save(path(c.given)), !extensionAdded);
      if (!extensionAdded) {
        EXPECT_TRUE(messages.asked.empty());
        continue;
      }
      const std::string name = std::string("\"") + c.written + "\"";
      EXPECT_EQ(messages.asked,
                std::vector<std::string>{language == nivora::english
                                             ? "The file " + name + " already exists. Do you want to replace it?"
                                             : "Il file " + name + " esiste già. Vuoi sostituirlo?"});
      EXPECT_EQ(readFile(written), old);
      EXPECT_EQ(shown(), before);
      EXPECT_TRUE(messages.shown.empty());
    }
    if (!extensionAdded) continue;
    messages.answers = {true};
    ASSERT_TRUE(save(path(c.given)));
    EXPECT_EQ(readFile(written), nivora::puzzleFileContent(c.written, digits(withDigit)));
    grid.language = nivora::english;
  }
}

TEST_F(FileCommandTest, NewBlankEmptiesTheGridAndForgetsThePuzzle) {
  ASSERT_TRUE(open(writeFile("easy.sav", easyPuzzle)));
  context.filelibreria = true;
  ASSERT_TRUE(model.pencilMarksShown());
  model.mnunew_Click();

  EXPECT_EQ(model.control("filetxt").text, "nuovo schema");
  EXPECT_EQ(boxesText(), emptyGrid);
  EXPECT_EQ(givensText(), emptyGrid);
  for (int c = 0; c < 81; ++c) {
    EXPECT_EQ(grid.cellValue[c], 0);
    EXPECT_EQ(grid.candidateMask[c], nivora::allDigits);
    EXPECT_TRUE(model.Text1(c).visible);
  }
  EXPECT_EQ(model.session.grading.log.lineCount(), 1);
  EXPECT_EQ(model.control("txtlivello").text, "");
  EXPECT_EQ(model.control("txtesposti").text, "0");
  EXPECT_EQ(model.control("txtvuoti").text, "81");
  EXPECT_FALSE(model.pencilMarksShown());
  EXPECT_FALSE(context.filelibreria);
  EXPECT_TRUE(model.isPuzzleLoaded());
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FileCommandTest, PuzzlesWithoutOneSolutionAreStillEnteredWithTheirMessages) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {twoSolutions, {"More than one solution "}},
      {noSolution, {"Invalid Puzzle"}},
  };
  for (const auto& [puzzle, expected] : cases) {
    SCOPED_TRACE(puzzle);
    messages.shown.clear();
    ASSERT_TRUE(open(writeFile("p.sav", puzzle)));
    EXPECT_EQ(messages.shown, expected);
    expectEntered(puzzle);
    EXPECT_EQ(model.session.grading.log.text(), gradeDirectly(puzzle).log);
    EXPECT_GT(model.session.grading.log.lineCount(), 1);
  }
}

}  // namespace
}  // namespace uitest
