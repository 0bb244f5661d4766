#pragma once
// A library file in a temporary folder, filled with records of known order, for the browser and
// the load.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "batch/library_store.h"
#include "batch/puzzle_entry.h"
#include "grid/language.h"
#include "grid/puzzle_text.h"
#include "model/library/library_access.h"

namespace uitest {

namespace fs = std::filesystem;

// Puzzles with one solution that the grader completes (made from the project's sample by adding
// digits of the solution), and one with many solutions.
inline const std::vector<std::string> easyPuzzles{
    ".83.2.69.5..8..1...2931...8....987...7.....6...674...53....698...2..5....1..3.54.",
    ".83.2..9...78..1..6293....8.3..987...7.2...6...674....3..1.698...2..5....1..3.54.",
    ".83.2..9.5..8..1...293....8..5.987...7.....69..6741...3....698.9.2..5.7..1..3.54.",
};
inline const std::string manySolutions = "1" + std::string(80, '.');

class TempFolder {
 public:
  TempFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = fs::temp_directory_path() /
            ("nivora-ui-library-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempFolder() { fs::remove_all(path_); }
  std::string path() const { return path_.string(); }

 private:
  fs::path path_;
};

// A library file that cannot be opened or created, as another program or the user may leave it:
// how the file is spoiled, and the end of the message that tells it (after the path) in the
// language of the case.
struct UnopenableLibrary {
  const char* what;
  std::function<void(const fs::path& file)> make;
  nivora::Language language;
  std::string reasonEnd;
  // The whole message for the library at `path`.
  std::string message(const std::string& path) const {
    return (language == nivora::italian ? "La libreria " : "The library ") + path + reasonEnd;
  }
};
inline const std::vector<UnopenableLibrary>& unopenableLibraries() {
  static const std::vector<UnopenableLibrary> cases{
      {"a folder of the file's name", [](const fs::path& file) { fs::create_directories(file); }, nivora::english,
       " cannot be used: the file cannot be opened or created (Is a directory)."},
      {"a file that is no database", [](const fs::path& file) { std::ofstream(file) << std::string(200, 'x'); },
       nivora::italian, " non può essere usata: il file non è una libreria di questo programma."},
  };
  return cases;
}

inline nivora::LibraryRecord makeRecord(int livello, int difficolta, const std::string& stringa, int progressivo) {
  nivora::LibraryRecord r;
  r.livello = livello;
  r.difficolta = difficolta;
  r.stringa = stringa;
  r.dettaglio = "3x" + std::to_string(progressivo);
  r.progressivo = progressivo;
  r.numeri = 30;
  for (int L = 1; L <= 21; ++L) r.f[L] = L == 3 ? progressivo : 0;
  return r;
}

// Level 7: twelve records, difficulties 120 110 ... with two ties (progressivo = the position in
// the browser's order); level 5: two records; level 3: one with many solutions; level 9: records
// whose stringa is no puzzle.
struct LibraryContents {
  std::vector<nivora::LibraryRowId> level7;  // in the browser's order
  nivora::LibraryRowId manySolutionsId = 0;
  nivora::LibraryRowId shortTextId = 0;
  nivora::LibraryRowId badCharacterId = 0;
};

inline LibraryContents fillLibrary(nivora::LibraryStore& store) {
  LibraryContents ids;
  // Added out of order: the browser sorts by difficulty, the ties in the order added.
  const std::vector<std::pair<int, int>> level7{{4, 90}, {1, 120}, {2, 110}, {3, 110}, {5, 90},  {6, 80},
                                                {7, 70}, {8, 60},  {9, 50},  {10, 40}, {11, 30}, {12, 20}};
  std::vector<nivora::LibraryRowId> byPosition(13);
  for (const auto& [position, difficolta] : level7)
    byPosition[position] = store.append(
        makeRecord(7, difficolta, easyPuzzles[static_cast<std::size_t>(position) % easyPuzzles.size()], position));
  ids.level7.assign(byPosition.begin() + 1, byPosition.end());
  // The ties (positions 2 and 3 at 110, 4 and 5 at 90) keep the order they were added in.
  store.append(makeRecord(5, 10, easyPuzzles[0], 501));
  store.append(makeRecord(5, 5, easyPuzzles[1], 502));
  ids.manySolutionsId = store.append(makeRecord(3, 1, manySolutions, 301));
  ids.shortTextId = store.append(makeRecord(9, 2, easyPuzzles[0].substr(0, 70), 901));
  std::string bad = easyPuzzles[0];
  bad[5] = 'x';
  ids.badCharacterId = store.append(makeRecord(9, 1, bad, 902));
  return ids;
}

}  // namespace uitest
