// The kept dialog filters as a Qt file dialog takes them.
#include <gtest/gtest.h>

#include "model/files/puzzle_file_texts.h"
#include "platform/dialog_filter.h"

namespace nivora {
namespace {

TEST(FileDialogFilter, PatternListsBecomeBlankSeparatedInsideTheParentheses) {
  EXPECT_EQ(qtNameFilter(openDialogFilter),
            "Puzzle salvati (*.sav);;File di testo (*.txt);;schemi (*.sas);;nivorasol (*.nvr *.txt);;"
            "Tutti i formati (*.sav *.nvr *.txt *.brv)");
  EXPECT_EQ(qtNameFilter(saveDialogFilter),
            "Puzzle salvati (*.sav);;File di testo (*.txt);;nivorasol (*.nvr);;brevalto (*.brv)");
}

TEST(FileDialogFilter, PatternsComeFromThePatternFieldNotTheDescription) {
  EXPECT_EQ(qtNameFilter("All|*.a;*.b"), "All (*.a *.b)");
  EXPECT_EQ(qtNameFilter("Text (*.doc)|*.txt"), "Text (*.txt)");
}

TEST(FileDialogFilter, ANameWithoutAnExtensionTakesThatOfTheChosenFilter) {
  struct Case {
    const char* name;
    const char* filter;
    const char* expected;
  };
  const Case cases[] = {
      {"/home/u/mine", "brevalto (*.brv)", "/home/u/mine.brv"},
      {"/home/u/mine", "Puzzle salvati (*.sav)", "/home/u/mine.sav"},
      {"/home/u/2x3 - 1x3", "nivorasol (*.nvr *.txt)", "/home/u/2x3 - 1x3.nvr"},
      {"/home/u/mine.", "File di testo (*.txt)", "/home/u/mine.txt"},
      {"/home/u/mine.txt", "brevalto (*.brv)", "/home/u/mine.txt"},
      {"/home/u/mine.sas", "Puzzle salvati (*.sav)", "/home/u/mine.sas"},
      {"/home/u/mine.BRV", "brevalto (*.brv)", "/home/u/mine.BRV"},
      {"/home/my.folder/mine", "brevalto (*.brv)", "/home/my.folder/mine.brv"},
      {"/home/u/mine", "", "/home/u/mine"},
      {"/home/u/mine", "Everything (*)", "/home/u/mine"},
      {"/home/u/", "brevalto (*.brv)", "/home/u/"},
  };
  for (const Case& c : cases) EXPECT_EQ(withFilterExtension(c.name, c.filter), c.expected) << c.name << " " << c.filter;
}

}  // namespace
}  // namespace nivora
