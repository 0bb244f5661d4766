// Every road that puts a puzzle into the grid leaves every given's digit box visible, whatever the
// pencil-mark state was: before, the grid was empty and, with the marks shown, every digit box
// hidden.
#include <functional>

#include "model/library/library_load.h"
#include "platform/random_source.h"
#include "ui/commands/command_fixture.h"

namespace uitest {
namespace {

class GivensShownTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    generating.random = nivora::SeededRandomSource(5);
  }
};

TEST_F(GivensShownTest, EveryRoadShowsEveryGivenWhateverThePencilMarkState) {
  const std::string file = writeFile("easy.sav", easyPuzzle);
  struct Road {
    const char* name;
    std::function<void()> run;
  };
  const Road roads[] = {
      {"open", [&] { ASSERT_TRUE(open(file)); }},
      {"new", [&] { model.mnunew_Click(); }},
      {"library load",
       [&] {
         nivora::LibraryLoadRequest request;
         request.level = 2;
         request.number = 1;
         request.record.id = 1;
         request.record.stringa = easyPuzzle;
         nivora::libreria(model, nullptr, request);
       }},
      {"generate", [&] { ASSERT_TRUE(model.generateNewPuzzle()); }},
      {"generate from the menu", [&] { model.Toolbar2_ButtonClick("genera"); }},
  };
  for (const Road& road : roads) {
    for (const bool marksShown : {false, true}) {
      SCOPED_TRACE(std::string(road.name) + (marksShown ? ", marks shown" : ", marks hidden"));
      model.mnunew_Click();
      if (marksShown) model.mnupencil_Click();
      ASSERT_EQ(model.pencilMarksShown(), marksShown);

      road.run();

      int givens = 0;
      for (int c = 0; c < 81; ++c) {
        SCOPED_TRACE(c);
        const std::string& given = grid.puzzleCells[c];
        EXPECT_EQ(model.Text1(c).text, given);
        if (!given.empty()) {
          ++givens;
          EXPECT_TRUE(model.Text1(c).visible);
        } else {
          // An empty cell shows its digit box or, while the marks show, its marks.
          EXPECT_EQ(model.Text1(c).visible, !model.pencilMarksShown());
        }
      }
      if (std::string(road.name) != "new") {
        EXPECT_GE(givens, 17);
      }
    }
  }
}

}  // namespace
}  // namespace uitest
