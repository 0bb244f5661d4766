// The game clock of the main-window model, driven by a clock the test moves by hand.
#include "model/clock_text.h"
#include "model/main_window_texts.h"
#include "model/model_fixture.h"

namespace uitest {
namespace {

// At 60 and 3600 the display keeps the shorter form ("60s", "3600s"); only 61 and 3601 switch to
// the minute and hour forms.
TEST(ClockText, ShowsSecondsMinutesOrHoursWithTheBoundariesOfTheDisplay) {
  const std::vector<std::pair<std::int64_t, const char*>> cases = {
      {0, "0s"},      {1, "1s"},         {45, "45s"},     {59, "59s"},        {60, "60s"},        {61, "1m 1s"},
      {125, "2m 5s"}, {3599, "59m 59s"}, {3600, "3600s"}, {3601, "1h 0m 1s"}, {7325, "2h 2m 5s"}, {86400, "24h 0m 0s"}};
  for (const auto& [seconds, text] : cases) {
    EXPECT_EQ(nivora::clockText(seconds), text) << seconds;
    // Each text reads back to the same seconds, so on these values clockSeconds undoes clockText.
    EXPECT_EQ(nivora::clockSeconds(text), seconds) << text;
  }
}

TEST(ClockText, ReadsTheStartTextAndTreatsTextWithoutNumbersAsZero) {
  // A bare number counts as seconds and text without a number as 0; a number longer than the
  // reader takes is capped at 999999999.
  const std::vector<std::pair<const char*, std::int64_t>> cases = {
      {"0", 0}, {"", 0}, {"abc", 0}, {"12", 12}, {"2m", 120}, {"1h 1s", 3601}, {"99999999999999999999s", 999999999}};
  for (const auto& [text, seconds] : cases) EXPECT_EQ(nivora::clockSeconds(text), seconds) << text;
}

class GameClockTest : public ModelTest {
 protected:
  // Whether the clock runs is read from the picstart picture, not from the timer.
  bool running() const { return model.control("picstart").picture == nivora::pictureClockRunning; }
  // The hand-driven clock moves before the tick fires, so the tick sees the new time.
  void tickAfter(std::int64_t seconds) {
    clock.advanceSeconds(seconds);
    model.Timer2_Timer();
  }
};

TEST_F(GameClockTest, StartsPausesAndGoesOnFromTheTimeShown) {
  EXPECT_EQ(model.control("picstart").toolTip, "start timer");
  model.picstart_Click();
  EXPECT_TRUE(running());
  EXPECT_TRUE(model.control("Timer2").enabled);
  // From the first click on, the tooltips end in a space; the start-up tooltip has none.
  EXPECT_EQ(model.control("picstart").toolTip, "pause timer ");
  tickAfter(45);
  EXPECT_EQ(model.control("tempotot").text, "45s");
  tickAfter(80);
  // 45 + 80 = 125 seconds, shown as 2m 5s.
  EXPECT_EQ(model.control("tempotot").text, "2m 5s");

  model.picstart_Click();
  EXPECT_FALSE(running());
  EXPECT_EQ(model.control("picstart").picture, nivora::pictureClockStopped);
  EXPECT_FALSE(model.control("Timer2").enabled);
  EXPECT_EQ(model.control("picstart").toolTip, "start timer ");
  clock.advanceSeconds(1000);  // paused: this time does not count

  // Resuming counts on from 125, so ten more seconds show as 2m 15s, and timerCarry holds the 125
  // gathered before the pause.
  model.picstart_Click();
  tickAfter(10);
  EXPECT_EQ(model.control("tempotot").text, "2m 15s");
  EXPECT_EQ(model.timerCarry, 125);
}

// The ticks of a one-second timer come a little before or after each whole second; each shows the
// seconds elapsed at its time, to the nearest second.
TEST_F(GameClockTest, EachTickShowsTheSecondsElapsedToTheNearestSecond) {
  // Times are in milliseconds from the start: 1499 rounds to 1s, 1999 and 2001 both round to 2s,
  // and 3600980 rounds to 3601, the first value in the hour form.
  const std::vector<std::pair<std::int64_t, const char*>> ticks = {
      {960, "1s"},    {1040, "1s"},   {1499, "1s"},     {1999, "2s"},       {2001, "2s"},
      {19990, "20s"}, {20010, "20s"}, {60970, "1m 1s"}, {3600200, "3600s"}, {3600980, "1h 0m 1s"}};
  model.picstart_Click();
  const std::int64_t started = clock.now;
  for (const auto& [milliseconds, text] : ticks) {
    clock.now = started + milliseconds;
    model.Timer2_Timer();
    EXPECT_EQ(model.control("tempotot").text, text) << milliseconds << " ms";
  }
}

TEST_F(GameClockTest, ResetShowsZeroAndFlipsBetweenRunningAndStopped) {
  model.picstart_Click();
  tickAfter(30);
  // A reset while the clock runs shows "0" without the s and stops the clock.
  model.Picture2_Click();
  EXPECT_EQ(model.control("tempotot").text, "0");
  EXPECT_FALSE(running());
  EXPECT_FALSE(model.control("Timer2").enabled);

  model.picstart_Click();
  tickAfter(3);
  EXPECT_EQ(model.control("tempotot").text, "3s");

  model.picstart_Click();
  model.Picture2_Click();  // stopped: reset starts the clock from 0
  EXPECT_TRUE(running());
  tickAfter(2);
  EXPECT_EQ(model.control("tempotot").text, "2s");
}

TEST_F(GameClockTest, AFullGridStopsTheTicksButLeavesTheRunningPicture) {
  model.picstart_Click();
  // With all 81 cells filled, this tick still writes 1m 1s and then turns the timer off.
  grid.filledCount = 81;
  tickAfter(61);
  EXPECT_EQ(model.control("tempotot").text, "1m 1s");
  EXPECT_FALSE(model.control("Timer2").enabled);
  EXPECT_TRUE(running());

  model.picstart_Click();  // a pause: only the picture and tooltip change
  EXPECT_FALSE(running());
  EXPECT_EQ(model.control("tempotot").text, "1m 1s");
  model.picstart_Click();
  // After the resume, with one cell emptied, the time carries on from 61 to 65 seconds.
  grid.filledCount = 80;
  tickAfter(4);
  EXPECT_EQ(model.control("tempotot").text, "1m 5s");
}

TEST_F(GameClockTest, TheClockIsTheSameInBothLanguagesAndIgnoresPuzzles) {
  model.cmdlan_Click();
  model.picstart_Click();
  // The Italian switch leaves the timer tooltip in English.
  EXPECT_EQ(model.control("picstart").toolTip, "pause timer ");
  tickAfter(5);
  putPuzzle(samplePuzzle);
  // Neither loading a puzzle nor clearGrid touches the clock, so 5 + 1 seconds show as 6s.
  model.clearGrid();
  tickAfter(1);
  EXPECT_EQ(model.control("tempotot").text, "6s");
}

}  // namespace
}  // namespace uitest
