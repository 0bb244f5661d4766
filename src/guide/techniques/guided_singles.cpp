/*
 * Finds the next single for the guided solver and shows it at the traffic light. Five searches are
 * tried in a fixed order. Each returns a packed string that its paired take function splits by
 * character position into a GuidedSingle and, for hidden singles, into the step fields' house and
 * scan slots. The first non-empty result is hinted, highlighted and waited on, and on go it is
 * placed through StepOnGo. singleHint builds the hint line from that same GuidedSingle, chosen by
 * its technique key.
 */
#include "guide/techniques/guided_singles.h"

#include <array>

#include "finders/basic/singles.h"
#include "grid/language.h"
#include "guide/elimination_step.h"
#include "model/main_window_model.h"

namespace nivora {

namespace {

// Each search's result taken apart by character position into the step fields.
struct SingleSearch {
  // The technique key that runGuidedSingles stores in the step fields before trying this search.
  const char* key;
  std::string (*search)(const GridState&);
  // Turns a non-empty search result into the single, writing the house and scan fields where the
  // search reports them.
  GuidedSingle (*take)(const std::string&, StepFields&);
};

// Reads one decimal digit character; every field except the trailing cell index of the one-missing
// and naked results is one character wide.
int digitAt(const std::string& r, std::size_t i) { return r[i] - '0'; }

GuidedSingle takeOneMissing(const std::string& r, StepFields&) {
  // Layout: house letter, digit, then the cell index as the rest of the string, so "r517" gives
  // house 'r', digit 5, cell 17.
  return {"findOneMissing", r[0], digitAt(r, 1), std::stoi(r.substr(2)), 0};
}

GuidedSingle takeSingleInBlock(const std::string& r, StepFields& s) {
  const int block = digitAt(r, 1);
  const int position = digitAt(r, 2);
  s.houseBlock = static_cast<std::uint8_t>(block);
  s.scanVar = position;
  // Layout: digit, block, position within the block, both 0-based; blockCells maps the pair to the
  // grid cell.
  return {"findSingleInBlock", 0, digitAt(r, 0), blockCells[block][position], block};
}

GuidedSingle takeSingleInRow(const std::string& r, StepFields& s) {
  const int row = digitAt(r, 1);
  const int column = digitAt(r, 2);
  s.houseRow = static_cast<std::uint8_t>(row);
  s.scanVar = column;
  // Layout: digit, row, column, both 0-based, so "527" gives digit 5 in row 2 at cell 9*2+7 = 25.
  return {"findSingleInRow", 0, digitAt(r, 0), 9 * row + column, row};
}

GuidedSingle takeSingleInColumn(const std::string& r, StepFields& s) {
  const int column = digitAt(r, 1);
  const int row = digitAt(r, 2);
  s.houseColumn = static_cast<std::uint8_t>(column);
  s.scanVar = row;
  // Same as the row case with row and column swapped in the string: "527" gives digit 5 in column
  // 2, row 7, cell 9*7+2 = 65.
  return {"findSingleInColumn", 0, digitAt(r, 0), 9 * row + column, column};
}

GuidedSingle takeSingleInCell(const std::string& r, StepFields&) {
  // Layout: digit, then the cell index as the rest of the string.
  return {"findSingleInCell", 0, digitAt(r, 0), std::stoi(r.substr(1)), 0};
}

// The engine tries the singles in this table's order, and the first hit wins.
constexpr std::array<SingleSearch, 5> singleSearches{{
    {"findOneMissing", searchOneMissing, takeOneMissing},
    {"findSingleInBlock", searchSingleInBlock, takeSingleInBlock},
    {"findSingleInRow", searchSingleInRow, takeSingleInRow},
    {"findSingleInColumn", searchSingleInColumn, takeSingleInColumn},
    {"findSingleInCell", searchSingleInCell, takeSingleInCell},
}};

// Shows the single, waits, and on go places it through its digit box, unless the cell was filled
// or a house of the cell took the digit meanwhile.
void showAndPlace(GuidedSolving& guide, const GuidedSingle& single) {
  MainWindowModel& main = guide.main();
  guide.writeHint(singleHint(single, guide.grid().language));
  paintCandidate(main, single.cell, single.digit, colourGreen);
  main.setBoxBackColour(BoxKind::Text1, single.cell, colourYellow);
  main.setControlText("Text5", std::to_string(single.digit));
  // On stop the step ends here, before the highlights are reset.
  if (guide.waitAtLight() == LightAnswer::stop) return;
  paintCandidate(main, single.cell, single.digit, colourNormal);
  main.setBoxBackColour(BoxKind::Text1, single.cell, colourNormal);
  StepOnGo onGo(guide);
  onGo.place(single.cell, single.digit);
  onGo.finish();
}

}  // namespace

std::string singleHint(const GuidedSingle& s, Language language) {
  const std::string cell = cellLabel(s.cell);
  const std::string digit = std::to_string(s.digit);
  // Hidden singles store a 0-based house; the hint counts from 1.
  const std::string house = std::to_string(s.house + 1);
  if (s.key == "findOneMissing") {
    // Any letter other than 'r' or 'c' is worded as a block.
    const int kind = s.houseLetter == 'r' ? 0 : s.houseLetter == 'c' ? 1 : 2;
    static constexpr std::array<const char*, 3> englishWords{" row ", " column ", " block "};
    static constexpr std::array<const char*, 3> italianWords{"la riga ", "la colonna ", " settore "};
    return pickLanguage(language, digit + " last digit in " + englishWords[kind] + ", " + cell,
                        digit + " unico rimanante nel" + italianWords[kind] + ", in " + cell);
  }
  if (s.key == "findSingleInBlock")
    return pickLanguage(language, "hidden single in block " + house + ", in " + cell,
                        "hidden single nel settore " + house + ", in " + cell);
  if (s.key == "findSingleInRow")
    return pickLanguage(language, "hidden single in row " + house + ", in " + cell,
                        "hidden single nella riga " + house + ", in " + cell);
  if (s.key == "findSingleInColumn")
    return pickLanguage(language, "hidden single in column " + house + ", in " + cell,
                        "hidden single nella colonna " + house + ", in " + cell);
  return pickLanguage(language, "naked single in cell " + cell, "naked single nella cella " + cell);
}

bool runGuidedSingles(GuidedSolving& guide) {
  StepFields& s = guide.step();
  for (const SingleSearch& search : singleSearches) {
    // Set before each search, so when no search finds anything the key left behind is the last one
    // tried.
    s.techniqueKey = search.key;
    const std::string result = search.search(guide.grid());
    if (result.empty()) continue;
    const GuidedSingle single = search.take(result, s);
    s.stepDigit = static_cast<std::uint8_t>(single.digit);
    s.workCell = static_cast<std::uint8_t>(single.cell);
    // A last-digit step does not fill the single slots, which keep whatever they held before.
    if (single.key != "findOneMissing") {
      s.singleDigit = s.stepDigit;
      s.singleCell = s.workCell;
    }
    showAndPlace(guide, single);
    // True once a single has been shown, whatever the answer at the light.
    return true;
  }
  return false;
}

}  // namespace nivora
