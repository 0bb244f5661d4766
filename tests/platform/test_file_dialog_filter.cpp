// The kept dialog filters as a Qt file dialog takes them.
#include <gtest/gtest.h>

#include "model/files/puzzle_file_texts.h"
#include "platform/dialog_filter.h"

namespace nivora {
namespace {

// Each description|patterns pair becomes one entry, semicolons between patterns become blanks, and
// entries are joined by ";;".
TEST(FileDialogFilter, PatternListsBecomeBlankSeparatedInsideTheParentheses) {
  EXPECT_EQ(qtNameFilter(openDialogFilter),
            "Puzzle salvati (*.sav);;File di testo (*.txt);;schemi (*.sas);;nivorasol (*.nvr *.txt);;"
            "Tutti i formati (*.sav *.nvr *.txt *.brv)");
  EXPECT_EQ(qtNameFilter(saveDialogFilter),
            "Puzzle salvati (*.sav);;File di testo (*.txt);;nivorasol (*.nvr);;brevalto (*.brv)");
}

TEST(FileDialogFilter, PatternsComeFromThePatternFieldNotTheDescription) {
  EXPECT_EQ(qtNameFilter("All|*.a;*.b"), "All (*.a *.b)");
  // The description's own parenthesis is dropped, so "Text (*.doc)" keeps only "Text", and *.txt
  // from the pattern field fills the new parenthesis.
  EXPECT_EQ(qtNameFilter("Text (*.doc)|*.txt"), "Text (*.txt)");
}

TEST(FileDialogFilter, TheExtensionsOfAFilterAndOfAQtFilterEntry) {
  // Extensions come in first-seen order with no repeats: txt stands in three entries of the open
  // filter, yet it shows once.
  EXPECT_EQ(filterExtensions(openDialogFilter), (std::vector<std::string>{"sav", "txt", "sas", "nvr", "brv"}));
  EXPECT_EQ(filterExtensions(saveDialogFilter), (std::vector<std::string>{"sav", "txt", "nvr", "brv"}));
  // Only plain *.ext patterns yield an extension, so "*", "a*.x" and "*.y?" give none and only z
  // is left.
  EXPECT_EQ(filterExtensions("All|*|Some|a*.x;*.y?;*.z"), std::vector<std::string>{"z"});
  // Only the first pattern inside the parentheses counts, so nvr wins over txt. A lone "*", a
  // two-dot pattern or an empty entry gives "".
  const std::pair<const char*, const char*> entries[] = {
      {"brevalto (*.brv)", "brv"},
      {"nivorasol (*.nvr *.txt)", "nvr"},
      {"Everything (*)", ""},
      {"Odd (*.a.b)", ""},
      {"", ""},
  };
  for (const auto& [entry, extension] : entries) EXPECT_EQ(firstPatternExtension(entry), extension) << entry;
}

// A name keeps an extension that Open lists, in any case; every other name takes the chosen
// filter's, also when its last part holds a dot or ends in a blank, so that Open lists the file.
TEST(FileDialogFilter, ANameWithoutAListedExtensionTakesThatOfTheChosenFilter) {
  struct Case {
    const char* name;
    const char* extension;
    const char* expected;
  };
  // "mine." reuses its trailing dot instead of doubling it. The last parts of "level 1.5",
  // ".hidden" and "archive.tar" are not listed, so the extension is appended. A dot in a folder
  // name is never read as the name's extension.
  const Case cases[] = {
      {"/home/u/mine", "brv", "/home/u/mine.brv"},
      {"/home/u/2x3 - 1x3", "nvr", "/home/u/2x3 - 1x3.nvr"},
      {"/home/u/mine.", "txt", "/home/u/mine.txt"},
      {"/home/u/mine.txt", "brv", "/home/u/mine.txt"},
      {"/home/u/mine.sas", "sav", "/home/u/mine.sas"},
      {"/home/u/mine.BRV", "brv", "/home/u/mine.BRV"},
      {"/home/u/level 1.5", "sav", "/home/u/level 1.5.sav"},
      {"/home/u/.hidden", "sav", "/home/u/.hidden.sav"},
      {"/home/u/trail.sav ", "sav", "/home/u/trail.sav .sav"},
      {"/home/u/archive.tar", "txt", "/home/u/archive.tar.txt"},
      {"/home/my.folder/mine", "brv", "/home/my.folder/mine.brv"},
      {"mine", "sav", "mine.sav"},
      {"/home/u/mine", "", "/home/u/mine"},
      {"/home/u/", "brv", "/home/u/"},
  };
  // The listed set comes from the open filter, so mine.sas stays as it is even though the save
  // filter has no sas.
  const std::vector<std::string> listed = filterExtensions(openDialogFilter);
  for (const Case& c : cases)
    EXPECT_EQ(withFilterExtension(c.name, c.extension, listed), c.expected) << c.name << " " << c.extension;
}

}  // namespace
}  // namespace nivora
