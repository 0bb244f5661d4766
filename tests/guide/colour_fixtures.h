#pragma once
// Colour-step positions on an empty grid: every cell open to every digit, then one digit confined
// to two (or a few) places of some rows and columns. What the colour finders see there was worked
// out by hand from the links: the chains, groups and cells to clean are named in each fixture.
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "guide/guide_fixture.h"
#include "guide/techniques/guided_colours.h"

namespace guidetest {

// Digit d may stand only at the listed places (1-based) of row or column `line` (1-based).
struct Only {
  int digit;
  char kind;  // 'r' row, 'c' column
  int line;
  std::vector<int> places;
};

inline int cellOf(int row, int column) { return 9 * (row - 1) + column - 1; }

// "r3c5" -> its cell index.
inline int cellNamed(const std::string& label) { return cellOf(label[1] - '0', label[3] - '0'); }

// Every cell empty and open, pencil marks showing, then the confinements.
inline void putOpenGrid(nivora::MainWindowModel& model, std::initializer_list<Only> confinements) {
  uitest::putPuzzleInto(model, std::string(81, '0'));
  nivora::GridState& grid = model.grid();
  for (const Only& o : confinements) {
    for (int k = 1; k <= 9; ++k) {
      bool kept = false;
      for (int p : o.places) kept = kept || p == k;
      if (kept) continue;
      const int cell = o.kind == 'r' ? cellOf(o.line, k) : cellOf(k, o.line);
      grid.candidateMask[static_cast<std::size_t>(cell)] &= ~nivora::digitBit[o.digit];
    }
  }
  nivora::refreshAfterElimination(grid, &model);
}

// Row 1 holds 1 at c1, c5; column 5 at r1, r5; row 5 at c2, c5. One chain of simple colours:
// r1c1 and r5c5 in the first colour, r1c5 and r5c2 in the second; r4c1 r6c1 r2c2 r3c2 see both.
inline void putSimpleColoursChain(nivora::MainWindowModel& model) {
  putOpenGrid(model, {{1, 'r', 1, {1, 5}}, {1, 'c', 5, {1, 5}}, {1, 'r', 5, {2, 5}}});
}

// Two X-colour starts on row 1 (r1c1, r1c5) with row 2 confined to c2, c4 and column 5 to r1, r3:
// start r1c1 switches on r2c4 and r3c5, both in block 2, so it is false; start r1c5 switches on
// r2c2.
inline void putStartOneFalse(nivora::MainWindowModel& model) {
  putOpenGrid(model, {{1, 'r', 1, {1, 5}}, {1, 'r', 2, {2, 4}}, {1, 'c', 5, {1, 3}}});
}

// The mirror image (columns 1..5 reversed): start r1c5 switches on r2c2 and r3c1, both in block 1.
inline void putStartTwoFalse(nivora::MainWindowModel& model) {
  putOpenGrid(model, {{1, 'r', 1, {1, 5}}, {1, 'r', 2, {2, 4}}, {1, 'c', 1, {1, 3}}});
}

// Rows 1 and 2 alone: group 1 r1c1 r2c4, group 2 r1c5 r2c2; row 3 c1..c6 sees a cell of each.
inline void putXColourEliminations(nivora::MainWindowModel& model) {
  putOpenGrid(model, {{1, 'r', 1, {1, 5}}, {1, 'r', 2, {2, 4}}});
}

// Row 1 at c1, c5, column 2 at r2, r5, row 5 at c2, c5: both starts switch on r5c2 (through r2c2
// off for r1c1, through r5c5 off for r1c5), so r5c2 takes 1 and the cells that see a cell of each
// group lose it.
inline void putXColourPlacement(nivora::MainWindowModel& model) {
  putOpenGrid(model, {{1, 'r', 1, {1, 5}}, {1, 'c', 2, {2, 5}}, {1, 'r', 5, {2, 5}}});
}

// Pencil-mark boxes of a digit by cell label, with their colours.
using MarkColours = std::map<std::string, nivora::ColourValue>;

// Every pencil-mark box that is not white, by "rRcC/d" (or "rRcC" when all are of one digit).
inline MarkColours paintedMarks(const nivora::MainWindowModel& model, int digit) {
  MarkColours painted;
  for (int c = 0; c < 81; ++c)
    for (int d = 1; d <= 9; ++d) {
      const nivora::ColourValue colour = model.candidate(10 * c + d).backColour;
      if (colour == nivora::colourNormal) continue;
      painted[d == digit ? nivora::cellLabel(c) : nivora::cellLabel(c) + "/" + std::to_string(d)] = colour;
    }
  return painted;
}

// The labels, each with the colour.
inline MarkColours all(std::initializer_list<const char*> labels, nivora::ColourValue colour) {
  MarkColours m;
  for (const char* l : labels) m[l] = colour;
  return m;
}

inline MarkColours operator+(MarkColours a, const MarkColours& b) {
  for (const auto& [k, v] : b) a[k] = v;
  return a;
}

inline bool holds(const nivora::GridState& grid, const std::string& label, int digit) {
  return (grid.candidateMask[static_cast<std::size_t>(cellNamed(label))] & nivora::digitBit[digit]) != 0;
}

class ColourTest : public GuideTest {
 protected:
  void setLanguage(bool italian) {
    if (italian != (grid.language == nivora::italian)) model.cmdlan_Click();
  }
  // The toolbar key "colori": simple colours, then X-colours when no step was found.
  void colourKey() {
    guide.runGuidedCommand([this] {
      nivora::colors(guide);
      if (!grid.stepFound) nivora::applyXColors(guide);
    });
  }
  std::string hint() const { return model.control("txthint").text; }
  MarkColours painted(int digit = 1) const { return paintedMarks(model, digit); }
};

}  // namespace guidetest
