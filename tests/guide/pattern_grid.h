#pragma once
// Candidate grids for the guided pattern steps, written as a player would describe them: an empty
// grid with every candidate open, a digit kept in a line only at some places, a cell with just some
// candidates. And what a step shows: the pencil marks and background boxes that are not white.
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "grid/refresh_chain.h"
#include "guide/guide_fixture.h"

namespace guidetest {

// "r2c7" -> cell 15.
inline int cellAt(const std::string& label) { return 9 * (label[1] - '1') + (label[3] - '1'); }

// Cells written as labels separated by blanks: "r1c2 r4c7".
inline std::vector<int> cellsAt(const std::string& labels) {
  std::vector<int> cells;
  std::istringstream in(labels);
  for (std::string w; in >> w;) cells.push_back(cellAt(w));
  return cells;
}

class CandidateGrid {
 public:
  explicit CandidateGrid(nivora::MainWindowModel& model) : model_(model) {
    uitest::putPuzzleInto(model, std::string(81, '0'));
  }
  // The digit stays in row (or column) `line` (1-based) only in the given positions (1-based).
  CandidateGrid& onlyInRow(int digit, int line, std::initializer_list<int> keep) {
    return only(true, digit, line, keep);
  }
  CandidateGrid& onlyInColumn(int digit, int line, std::initializer_list<int> keep) {
    return only(false, digit, line, keep);
  }
  CandidateGrid& set(const std::string& label, std::initializer_list<int> digits) {
    std::int32_t mask = 0;
    for (int d : digits) mask |= nivora::digitBit[d];
    model_.grid().candidateMask[cellAt(label)] = mask;
    return refresh();
  }

 private:
  CandidateGrid& only(bool row, int digit, int line, std::initializer_list<int> keep) {
    for (int p = 1; p <= 9; ++p) {
      if (std::find(keep.begin(), keep.end(), p) != keep.end()) continue;
      const int c = row ? 9 * (line - 1) + p - 1 : 9 * (p - 1) + line - 1;
      model_.grid().candidateMask[c] &= ~nivora::digitBit[digit];
    }
    return refresh();
  }
  CandidateGrid& refresh() {
    nivora::refreshAfterElimination(model_.grid(), &model_);
    return *this;
  }
  nivora::MainWindowModel& model_;
};

// The boxes a step coloured: pencil marks by box number 10 * cell + digit, background boxes by cell.
struct Painted {
  std::map<int, nivora::ColourValue> marks;
  std::map<int, nivora::ColourValue> backgrounds;
  friend bool operator==(const Painted&, const Painted&) = default;
};

inline Painted paintedBoxes(const nivora::MainWindowModel& model) {
  Painted p;
  for (int c = 0; c < 81; ++c) {
    if (model.Text2(c).backColour != nivora::colourNormal) p.backgrounds[c] = model.Text2(c).backColour;
    for (int d = 1; d <= 9; ++d)
      if (model.candidate(10 * c + d).backColour != nivora::colourNormal)
        p.marks[10 * c + d] = model.candidate(10 * c + d).backColour;
  }
  return p;
}

inline void paintMarks(Painted& p, const std::string& labels, int digit, nivora::ColourValue colour) {
  for (int c : cellsAt(labels)) p.marks[10 * c + digit] = colour;
}

inline void paintBackgrounds(Painted& p, const std::string& labels, nivora::ColourValue colour) {
  for (int c : cellsAt(labels)) p.backgrounds[c] = colour;
}

inline std::ostream& operator<<(std::ostream& os, const Painted& p) {
  os << "marks:";
  for (const auto& [box, colour] : p.marks)
    os << " " << nivora::cellLabel(box / 10) << "#" << box % 10 << "=" << std::hex << colour << std::dec;
  os << " backgrounds:";
  for (const auto& [cell, colour] : p.backgrounds)
    os << " " << nivora::cellLabel(cell) << "=" << std::hex << colour << std::dec;
  return os;
}

// The hint after go: "deleted d from " (Italian "eliminato d from ") and "  rRcC , " per deletion.
inline std::string deletionHint(bool italian, int digit, const std::string& labels) {
  std::string hint = (italian ? "eliminato " : "deleted ") + std::to_string(digit) + " from ";
  for (int c : cellsAt(labels)) hint += "  " + nivora::cellLabel(c) + " , ";
  return hint;
}

// The explanations' cell list: "rRcC, " per cell.
inline std::string explanationList(const std::string& labels) {
  std::string list;
  for (int c : cellsAt(labels)) list += nivora::cellLabel(c) + ", ";
  return list;
}

}  // namespace guidetest
