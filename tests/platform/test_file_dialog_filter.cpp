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

}  // namespace
}  // namespace nivora
