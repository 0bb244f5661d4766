// The language switch of the main-window model: every switched caption and tooltip, the flag, and
// what it leaves alone.
#include "model/main_window_texts.h"
#include "model/model_fixture.h"

namespace uitest {
namespace {

// Records each design control's state by name, so that the states before and after two switches
// can be compared.
std::map<std::string, nivora::ControlState> snapshot(const nivora::MainWindowModel& model) {
  std::map<std::string, nivora::ControlState> s;
  for (const auto& d : nivora::designControls()) s[d.name] = model.control(d.name);
  return s;
}

// Compares text, tooltip, picture, visibility, check and enabled state; back colours are not
// compared.
bool sameControl(const nivora::ControlState& a, const nivora::ControlState& b) {
  return a.text == b.text && a.toolTip == b.toolTip && a.picture == b.picture && a.visible == b.visible &&
         a.checked == b.checked && a.enabled == b.enabled;
}

// Reads the tooltip or the caption, whichever the switched-text entry names.
std::string shown(const nivora::MainWindowModel& model, const nivora::SwitchedText& t) {
  return t.toolTip ? model.control(t.control).toolTip : model.control(t.control).text;
}

TEST_F(ModelTest, StartUpShowsEveryEnglishTextWhateverTheDesignSays) {
  // Each switched text shows its English form, even where the design holds something else.
  for (const nivora::SwitchedText& t : nivora::switchedTexts()) EXPECT_EQ(shown(model, t), t.text.english) << t.control;
  // These captions are checked exactly as shown, spelling included.
  EXPECT_EQ(model.control("mnuchain").text, "Forcing chain");
  EXPECT_EQ(model.control("mnutecniche").text, "Tecniques");
  EXPECT_EQ(model.control("mnupencil").text, "Show pencil marks");
  EXPECT_EQ(model.control("xywing").toolTip, "XY-XYZ Wing ");
  // The flag offers the other language, so in English it shows the Italian flag and tooltip.
  EXPECT_EQ(model.control("cmdlan").picture, nivora::pictureFlagIt);
  EXPECT_EQ(model.control("cmdlan").toolTip, "italiano");
}

TEST_F(ModelTest, OneClickGivesTheItalianTextsAndTheSecondGivesBackExactlyTheTextsBefore) {
  const auto before = snapshot(model);
  model.cmdlan_Click();
  EXPECT_EQ(grid.language, nivora::italian);
  for (const nivora::SwitchedText& t : nivora::switchedTexts()) EXPECT_EQ(shown(model, t), t.text.italian) << t.control;
  // Italian caption and tooltip spell the same word differently, and each is checked as it stands.
  EXPECT_EQ(model.control("mnuactivity").text, "Mostra attivita'");
  EXPECT_EQ(model.control("activity").toolTip, "log attività");
  // In Italian the flag offers English.
  EXPECT_EQ(model.control("cmdlan").picture, nivora::pictureFlagUk);
  EXPECT_EQ(model.control("cmdlan").toolTip, "english");

  model.cmdlan_Click();
  EXPECT_EQ(grid.language, nivora::english);
  const auto after = snapshot(model);
  // Every control is back to its state before the first switch.
  for (const auto& [name, state] : before) EXPECT_TRUE(sameControl(state, after.at(name))) << name;
}

TEST_F(ModelTest, TheSwitchLeavesTheUnswitchedItemsTheEditKeyTheStopLightAndEveryStateAlone) {
  const std::vector<std::pair<const char*, const char*>> fixedCaptions = {{"mnufile", "File"},
                                                                          {"mnunakedpair", "Naked Pair"},
                                                                          {"mnuhidden", "Hidden pair"},
                                                                          {"mnutriplet", "Naked-Hidden triple-quad"},
                                                                          {"mnuxy", "XY-XYZ Wing"},
                                                                          {"mnuxwing", "X Wing"},
                                                                          {"mnusword", "Sword Fish -JellyFish"}};
  // Pencil marks and edit mode are turned on first, to show that the switch leaves them on.
  model.mnupencil_Click();
  model.mnuedit_Click();
  // The edit tooltip is read before switching, because the switch must not rewrite it.
  const std::string editTip = model.control("modifica").toolTip;
  const auto stopLight = model.control("Pictalt");
  // Two clicks, into Italian and back, must each give the same results.
  for (int click = 0; click < 2; ++click) {
    model.cmdlan_Click();
    for (const auto& [name, caption] : fixedCaptions) EXPECT_EQ(model.control(name).text, caption) << name;
    EXPECT_EQ(model.control("modifica").toolTip, editTip);
    EXPECT_TRUE(sameControl(model.control("Pictalt"), stopLight));
    EXPECT_TRUE(model.pencilMarksShown());
    EXPECT_TRUE(model.control("modifica").checked);
    // continuo stays hidden across the switch.
    EXPECT_FALSE(model.control("continuo").visible);
  }
}

}  // namespace
}  // namespace uitest
