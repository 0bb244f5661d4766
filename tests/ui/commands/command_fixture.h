#pragma once
// The main-window model with scripted file dialogs, real files in a temporary folder and a recording
// printer, for the file, print, solve and count commands.
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "model/model_fixture.h"
#include "platform/qt/qt_puzzle_file_access.h"

namespace uitest {

// A puzzle made for these tests that singles solve: one solution, graded at level 2 with uses of
// levels 1 and 2.
inline constexpr const char* easyPuzzle =
    ".9.8.4..7....9.....34...1..4.6.1..8...3.........583...6.1...34.9..3......4.6...58";
// Puzzles of tests/data/counter_cases.txt: two solutions, none, and more than 500.
inline constexpr const char* twoSolutions =
    ".75....6.6......74..8..59.3..65.3....3..6..8......74..1.78..3..26......8.8....62.";
inline constexpr const char* noSolution =
    "8275..496............984.............1..9..5..357.681..89...52....3.9.....68.17..";
inline constexpr const char* over500Solutions =
    "...7.9.....34685...9.....4...1...9.5.........96.8.5.73...183.5......2...85..4..31";
inline constexpr const char* emptyGrid =
    ".................................................................................";

// Real files, except that writes can be made to fail; counts the bytes handed to the reader. A
// reader that never stops is handed no more after readCap bytes, so that it fails its test instead
// of hanging it.
class TestFileAccess final : public nivora::PuzzleFileAccess {
 public:
  static constexpr std::size_t readCap = std::size_t{64} << 20;

  bool read(const std::string& fileName, const std::function<bool(std::string_view)>& consume) override {
    return files.read(fileName, [&](std::string_view bytes) {
      bytesRead += bytes.size();
      return consume(bytes) && bytesRead < readCap;
    });
  }
  bool replace(const std::string& fileName, std::string_view content) override {
    return !failWrites && files.replace(fileName, content);
  }
  bool exists(const std::string& fileName) override { return files.exists(fileName); }

  nivora::QtPuzzleFileAccess files;
  bool failWrites = false;
  std::size_t bytesRead = 0;
};

class CommandTest : public ModelTestWith<TestFileAccess> {
 protected:
  void SetUp() override {
    ModelTestWith::SetUp();
    ASSERT_TRUE(folder.isValid());
    context.messageBox = &messages;
  }

  std::string path(const std::string& name) const {
    return folder.filePath(QString::fromStdString(name)).toStdString();
  }
  // Writes a file into the temporary folder and returns its path.
  std::string writeFile(const std::string& name, const std::string& content);
  std::string readFile(const std::string& fullPath) const;

  // Opens the file through the menu item, the dialog answering with its path.
  bool open(const std::string& fullPath) {
    dialog.answers.push_back(fullPath);
    return model.mnuopen_Click();
  }
  bool save(const std::string& fullPath) {
    dialog.answers.push_back(fullPath);
    return model.mnusave_Click();
  }

  // The digit boxes as a puzzle text, "." for an empty box.
  std::string boxesText() const;
  // The givens as a puzzle text.
  std::string givensText() const;

  QTemporaryDir folder;
};

}  // namespace uitest
