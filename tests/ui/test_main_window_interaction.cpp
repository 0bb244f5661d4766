// The main window driven through its real widgets: typing and erasing digits (and typing refused
// while an explanation holds the grid), arrow keys, the palette, pencil-mark editing, paint colours, the language
// switch and the game clock.
#include <QApplication>
#include <QTimerEvent>
#include <array>

#include "model/main_window_texts.h"
#include "ui/window_fixture.h"

namespace uitest {
namespace {

TEST_F(WindowTest, TypedDigitsReplaceEachOtherUpdateTheCountsAndThePeersMarksAndOnlyDigitsAreTaken) {
  nivora::refreshRebuild(grid, &model);
  model.mnupencil_Click();  // marks in view; a filled cell's digit box shows
  QLineEdit* box = digitBox(40);
  QTest::mouseClick(mark(401), Qt::LeftButton);  // shows the cell's digit box and opens the palette
  // Picking palette picture 7 fills cell 40 with a 7, so the key 8 below has a digit to replace.
  QTest::mouseClick(find(QStringLiteral("Picture1_7")), Qt::LeftButton);
  ASSERT_TRUE(shown(box));
  box->setFocus();

  QTest::keyClick(box, Qt::Key_8);  // replaces the 7
  EXPECT_EQ(box->text(), QStringLiteral("8"));
  EXPECT_EQ(grid.cellValue[40], 8);
  // One filled and 80 empty cells, which together make the 81 of the grid.
  EXPECT_EQ(find<QLineEdit>(QStringLiteral("txtesposti"))->text(), QStringLiteral("1"));
  EXPECT_EQ(find<QLineEdit>(QStringLiteral("txtvuoti"))->text(), QStringLiteral("80"));
  // Cell 40 is row 4, column 4 (40 = 9 * 4 + 4). So 36 starts its row, 4 tops its column and 30
  // lies in its block, and each lost both the 7 and the 8 that replaced it.
  EXPECT_EQ(marksOnScreen(36), "1234569");  // same row: lost 7 and 8
  EXPECT_EQ(marksOnScreen(4), "1234569");   // same column
  EXPECT_EQ(marksOnScreen(30), "1234569");  // same block
  // Cell 0 shares no row, column or block with cell 40, so it keeps all nine marks.
  EXPECT_EQ(marksOnScreen(0), "123456789");

  // A letter, zero, space and minus are all refused: neither the box nor the grid changes.
  for (Qt::Key rejected : {Qt::Key_A, Qt::Key_0, Qt::Key_Space, Qt::Key_Minus}) {
    QTest::keyClick(box, rejected);
    EXPECT_EQ(box->text(), QStringLiteral("8")) << rejected;
  }
  EXPECT_EQ(grid.cellValue[40], 8);

  // Backspace empties the cell, and the counts go back to 0 filled and 81 empty.
  QTest::keyClick(box, Qt::Key_Backspace);
  EXPECT_EQ(box->text(), QString());
  EXPECT_EQ(grid.cellValue[40], 0);
  EXPECT_EQ(grid.filledCount, 0);
  EXPECT_EQ(find<QLineEdit>(QStringLiteral("txtesposti"))->text(), QStringLiteral("0"));
  EXPECT_EQ(find<QLineEdit>(QStringLiteral("txtvuoti"))->text(), QStringLiteral("81"));
  EXPECT_EQ(marksOnScreen(36), "1234569");  // the peers do not get 7 and 8 back
  EXPECT_EQ(marksOnScreen(40), "123456789");
}

// While an explanation holds the grid to put it back when it ends, what is typed into a cell would
// be thrown away: it is refused with the traffic light's message, and the boxes keep their text.
TEST_F(WindowTest, WhileAnExplanationHoldsTheGridWhatIsTypedIntoACellIsRefusedAndTheBoxesKeepTheirText) {
  putPuzzleInto(model, samplePuzzle);
  model.mnuedit_Click();  // candidates may be typed into the background boxes
  QLineEdit* digits = digitBox(0);
  QLineEdit* candidates = backgroundBox(0);
  const std::string marks = grid.candidateText[0];
  {
    // For as long as this scope lasts, the gate reports that an explanation holds the grid. When
    // the scope ends the gate is released, which is why the same key after the brace is accepted.
    const nivora::CommandGate::InProgress explaining(model.gate(), nivora::Activity::explanationHoldsGrid);
    QTest::keyClick(digits, Qt::Key_5);
    QTest::keyClicks(candidates, QStringLiteral("12"));
    EXPECT_EQ(digits->text(), QString());
    EXPECT_EQ(candidates->text(), QString());
    EXPECT_EQ(grid.cellValue[0], 0);
    EXPECT_EQ(grid.candidateText[0], marks);
    // There are three refusals: one for the digit 5, and one each for the characters "1" and "2"
    // typed as candidates.
    EXPECT_EQ(messages.shown, std::vector<std::string>(3, "to proceed, click on green traffic light"));
  }
  QTest::keyClick(digits, Qt::Key_5);
  EXPECT_EQ(digits->text(), QStringLiteral("5"));
  EXPECT_EQ(grid.cellValue[0], 5);
}

TEST_F(WindowTest, ArrowKeysMoveTheFocusBetweenDigitBoxesWrappingAround) {
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  struct Case {
    int cell;
    Qt::Key key;
    int target;
  };
  // Left from 0 wraps to 80 and Right from 80 wraps to 0. Right from 8, at the end of row 0, goes
  // on to 9. Up from 4 in the top row wraps within its column to 76, and Down from 76 comes back
  // to 4.
  for (const Case& k : std::vector<Case>{{0, Qt::Key_Left, 80},
                                         {4, Qt::Key_Up, 76},
                                         {76, Qt::Key_Down, 4},
                                         {8, Qt::Key_Right, 9},
                                         {80, Qt::Key_Right, 0}}) {
    digitBox(k.cell)->setFocus();
    QTest::keyClick(digitBox(k.cell), k.key);
    EXPECT_EQ(QApplication::focusWidget(), digitBox(k.target)) << k.cell << " -> " << k.target;
  }
  model.mnupencil_Click();  // empty digit boxes hidden
  // Mark 101 is cell 10's mark for digit 1 (10 * 10 + 1). Clicking it opens the palette, and
  // picture 5 then puts a 5 into cell 10 with the focus in its digit box.
  model.candidate_Click(101);
  model.Picture1_Click(5);
  ASSERT_EQ(QApplication::focusWidget(), digitBox(10));
  // With the marks shown an empty cell's digit box is hidden: an arrow key onto it shows it and
  // moves the focus there, so the next digit never lands in the cell that was left.
  struct Step {
    Qt::Key key;
    int target;
    Qt::Key typed;  // Qt::Key_unknown: nothing typed
  };
  // Right to empty cell 11 and a 7 is typed. Down to empty 20 with nothing typed, so 20 hides
  // again when it is left. Left to 19 and a 3 is typed. Up back to 10, which still holds its 5.
  const Step steps[] = {{Qt::Key_Right, 11, Qt::Key_7},
                        {Qt::Key_Down, 20, Qt::Key_unknown},
                        {Qt::Key_Left, 19, Qt::Key_3},
                        {Qt::Key_Up, 10, Qt::Key_unknown}};
  for (const Step& step : steps) {
    auto* left = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(left, nullptr);
    // The text is taken before the key, so the left box's visibility can be checked against
    // whether it held a digit.
    const QString leftText = left->text();
    QTest::keyClick(left, step.key);
    SCOPED_TRACE(step.target);
    EXPECT_EQ(QApplication::focusWidget(), digitBox(step.target));
    EXPECT_TRUE(shown(digitBox(step.target)));
    // The empty cell left gives way to its marks again.
    EXPECT_EQ(shown(left), !leftText.isEmpty());
    if (step.typed == Qt::Key_unknown) continue;
    QTest::keyClick(QApplication::focusWidget(), step.typed);
    // The key becomes its digit, for example Qt::Key_7 - Qt::Key_0 = 7, and '0' + 7 gives the text
    // "7".
    EXPECT_EQ(digitBox(step.target)->text(), QString(QChar('0' + step.typed - Qt::Key_0)));
    EXPECT_EQ(grid.cellValue[step.target], step.typed - Qt::Key_0);
    EXPECT_EQ(left->text(), leftText);
  }
  EXPECT_EQ(grid.cellValue[10], 5);
  EXPECT_EQ(grid.cellValue[20], 0);
  EXPECT_FALSE(shown(digitBox(20)));
}

// A level text longer than its box shows from its start: the level word and the first entry of the
// detail, not the end of the text.
TEST_F(WindowTest, LevelTextsLongerThanTheirBoxesShowTheirStart) {
  const std::pair<const char*, std::string> cases[] = {
      {"txtlivello", "EXTREME - level 21 of 21, the hardest puzzles that the grader knows how to grade"},
      {"txtlivello1", "1x23 - 2x12 - 3x4 - 4x2 - 6x1 - 9x1 - 11x2 - 13x1 - 14x1 - 16x1 - 17x1 - 18x1 - 21x1 "},
      {"testototale", " tot. 123456 and a long tail that does not fit into the box at all"},
  };
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    auto* box = find<QLineEdit>(QString::fromLatin1(name));
    model.setControlText(name, text);
    ASSERT_EQ(box->text().toStdString(), text);
    // This precondition makes each text wider than its box; otherwise a text shown from its start
    // would prove nothing.
    ASSERT_GT(box->fontMetrics().horizontalAdvance(box->text()), box->width());
    EXPECT_EQ(box->cursorPosition(), 0);
    // The first character stands at the box's left edge.
    EXPECT_LT(box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), box->width() / 4);
  }
}

TEST_F(WindowTest, AClickOnACellOpensThePaletteAroundItAndAPickFillsTheCell) {
  nivora::refreshRebuild(grid, &model);
  QTest::mouseClick(digitBox(40), Qt::LeftButton);
  const QPoint cell = digitBox(40)->pos();
  // The box width over 41, the cell's designed width, scales the designed offsets below to the
  // size actually drawn.
  const double scale = digitBox(40)->width() / 41.0;
  // Clockwise from the top-left corner, the clearing picture last at the top of the left side.
  const std::array<QPoint, 10> offsets{QPoint(-23, -18), QPoint(-2, -24), QPoint(19, -24), QPoint(40, -18),
                                       QPoint(40, 3),    QPoint(40, 24),  QPoint(19, 36),  QPoint(-2, 36),
                                       QPoint(-23, 24),  QPoint(-23, 3)};
  for (int k = 0; k <= 9; ++k) {
    QWidget* picture = find(QStringLiteral("Picture1_%1").arg(k));
    EXPECT_TRUE(shown(picture)) << k;
    // For example, Picture1_1 sits 2 designed units left of and 24 above the cell's corner, times
    // the scale.
    EXPECT_EQ(picture->pos() - cell, offsets[k] * scale) << k;
    // The picture must be the topmost child at its own centre, so no other widget covers it and a
    // click reaches it.
    EXPECT_EQ(picture->parentWidget()->childAt(picture->geometry().center()), picture) << k;
  }
  QTest::mouseClick(find(QStringLiteral("Picture1_6")), Qt::LeftButton);
  EXPECT_EQ(digitBox(40)->text(), QStringLiteral("6"));
  EXPECT_EQ(grid.cellValue[40], 6);
  // One pick fills the cell and closes the whole palette.
  for (int k = 0; k <= 9; ++k) EXPECT_FALSE(shown(find(QStringLiteral("Picture1_%1").arg(k))));

  // While the go light shows, a click on another cell opens no palette and brings up the traffic
  // light's message instead.
  model.setControlVisible("Pictgo", true);
  QTest::mouseClick(digitBox(41), Qt::LeftButton);
  EXPECT_FALSE(shown(find(QStringLiteral("Picture1_1"))));
  EXPECT_EQ(messages.shown, std::vector<std::string>{"to proceed, click on green traffic light"});
}

TEST_F(WindowTest, PencilMarksAreEditedByTypingIntoTheCellAndShowWhenEditModeEnds) {
  putPuzzleInto(model, samplePuzzle);
  find<QAction>(QStringLiteral("mnupencil"))->trigger();
  EXPECT_TRUE(find<QAction>(QStringLiteral("mnupencil"))->isChecked());
  EXPECT_FALSE(shown(digitBox(0)));
  EXPECT_TRUE(shown(digitBox(1)));  // a given
  EXPECT_EQ(marksOnScreen(0), grid.candidateText[0]);

  QAction* edit = find<QAction>(QStringLiteral("modifica"));
  edit->trigger();
  EXPECT_TRUE(edit->isChecked());
  EXPECT_EQ(edit->toolTip(), QStringLiteral("freeze pencil marks"));
  // A mark's index is 10 * cell + digit, so for cell 0 it is just the digit of its first
  // candidate.
  const int firstMark = 10 * 0 + (grid.candidateText[0][0] - '0');
  QTest::mouseClick(mark(firstMark), Qt::LeftButton);
  EXPECT_EQ(backgroundBox(0)->text().toStdString(), grid.candidateText[0]);
  EXPECT_EQ(marksOnScreen(0), "");
  EXPECT_FALSE(backgroundBox(0)->isReadOnly());

  backgroundBox(0)->clear();
  // The letter is dropped. Mask 10 is 2 + 8, the bits of candidates 1 and 3, and the text holds
  // each candidate once, in order.
  QTest::keyClicks(backgroundBox(0), QStringLiteral("3a13"));
  EXPECT_EQ(grid.candidateMask[0], 10);
  EXPECT_EQ(grid.candidateText[0], "13");

  // Ending edit mode through the menu unchecks the key and restores its tooltip. The typed marks
  // show again, and the background box is emptied and made read-only.
  find<QAction>(QStringLiteral("mnuedit"))->trigger();
  EXPECT_FALSE(edit->isChecked());
  EXPECT_EQ(edit->toolTip(), QStringLiteral("edit pencil marks"));
  EXPECT_EQ(marksOnScreen(0), "13");
  EXPECT_EQ(backgroundBox(0)->text(), QString());
  EXPECT_TRUE(backgroundBox(0)->isReadOnly());
}

TEST_F(WindowTest, AColourButtonPaintsTheClickedBackgroundBoxesAndXWhitensThemAll) {
  putPuzzleInto(model, samplePuzzle);
  // The point is just inside the bottom-right corner, beside the marks, so the click lands on the
  // background box and not on a mark.
  const QPoint cellCorner(backgroundBox(0)->width() - 2, backgroundBox(0)->height() - 1);  // beside the marks
  QTest::mouseClick(find(QStringLiteral("colore_2")), Qt::LeftButton);                     // green
  // Picking a colour turns on the pencil view.
  EXPECT_TRUE(find<QAction>(QStringLiteral("mnupencil"))->isChecked());
  QTest::mouseClick(backgroundBox(0), Qt::LeftButton, {}, cellCorner);
  EXPECT_EQ(backgroundBox(0)->palette().color(QPalette::Base), QColor(0, 255, 0));
  QTest::mouseClick(find(QStringLiteral("colore_3")), Qt::LeftButton);  // cyan
  QTest::mouseClick(backgroundBox(9), Qt::LeftButton, {}, cellCorner);
  EXPECT_EQ(backgroundBox(9)->palette().color(QPalette::Base), QColor(0, 255, 255));
  // While a colour is picked, a click on a cell paints it and opens no palette.
  EXPECT_FALSE(shown(find(QStringLiteral("Picture1_0"))));

  // Button 8 whitens every painted box and ends painting, which is why the next click on a cell
  // opens the palette.
  QTest::mouseClick(find(QStringLiteral("colore_8")), Qt::LeftButton);
  EXPECT_EQ(backgroundBox(0)->palette().color(QPalette::Base), QColor(255, 255, 255));
  EXPECT_EQ(backgroundBox(9)->palette().color(QPalette::Base), QColor(255, 255, 255));
  QTest::mouseClick(backgroundBox(9), Qt::LeftButton, {}, cellCorner);
  EXPECT_TRUE(shown(find(QStringLiteral("Picture1_0"))));  // painting ended: the palette opens
}

TEST_F(WindowTest, MovingThePointerFarFromTheOpenPaletteClosesIt) {
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QWidget* picture = find(QStringLiteral("Picture1_1"));
  QTest::mouseClick(digitBox(40), Qt::LeftButton);
  ASSERT_TRUE(shown(picture));
  // The palette was opened around cell 40, at row 4, column 4. Cell 51 is one row down and two
  // columns right, and cell 29 is one row up and two columns left, so the palette stays open over
  // both. Cell 52 is three columns right, and there the palette closes.
  QTest::mouseMove(digitBox(51));
  EXPECT_TRUE(shown(picture));
  QTest::mouseMove(digitBox(29));
  EXPECT_TRUE(shown(picture));
  QTest::mouseMove(digitBox(52));
  EXPECT_FALSE(shown(picture));
}

TEST_F(WindowTest, AClickBesideTheMarksOfAnEmptyCellShowsItsDigitBoxWithThePaletteAroundIt) {
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  putPuzzleInto(model, samplePuzzle);
  // The pencil key hides the digit boxes of empty cells; the precondition on the next line depends
  // on it.
  find<QAction>(QStringLiteral("pencil"))->trigger();
  ASSERT_FALSE(shown(digitBox(40)));
  QTest::mouseClick(backgroundBox(40), Qt::LeftButton, {},
                    QPoint(backgroundBox(40)->width() - 2, backgroundBox(40)->height() - 1));
  EXPECT_TRUE(shown(digitBox(40)));
  EXPECT_EQ(QApplication::focusWidget(), digitBox(40));
  // Picture 9 showing means the palette is open around the cell.
  EXPECT_TRUE(shown(find(QStringLiteral("Picture1_9"))));
  QTest::keyClick(digitBox(40), Qt::Key_4);
  EXPECT_EQ(grid.cellValue[40], 4);
}

// What one switched control shows on screen: a menu caption, label caption or tooltip.
QString onScreen(nivora::MainWindow& window, const nivora::SwitchedText& t) {
  // Controls are looked up by object name. A missing control yields marker text, so a failing
  // expectation prints that marker instead of crashing.
  QObject* object = window.findChild<QObject*>(QString::fromLatin1(t.control));
  if (!object) return QStringLiteral("<missing>");
  // An action gives its tooltip or its text, as the row asks. A menu gives its title, a widget its
  // tooltip or a label's text, and anything else yields marker text.
  if (auto* action = qobject_cast<QAction*>(object)) return t.toolTip ? action->toolTip() : action->text();
  if (auto* menu = qobject_cast<QMenu*>(object)) return menu->title();
  auto* widget = qobject_cast<QWidget*>(object);
  if (t.toolTip) return widget->toolTip();
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  return QStringLiteral("<no caption>");
}

TEST_F(WindowTest, TheFlagSwitchesEveryCaptionAndTooltipToItalianAndBack) {
  // Spot checks written out, then every row of the switch table.
  struct Row {
    const char* control;
    bool toolTip;
    const char* italian;
    const char* english;
  };
  const std::vector<Row> rows = {{"mnuview", false, "Visualizza", "View"},
                                 {"mnuactivity", false, "Mostra attivita'", "Show activity"},
                                 {"mnutecniche", false, "Tecniche", "Tecniques"},
                                 {"lblfile", false, "esposti", "filled"},
                                 {"Label5", false, "schema", "grid id"},
                                 {"activity", true, "log attività", "activity log"},
                                 {"undo", true, "rigenera schema", "from scratch"},
                                 {"cmdlan", true, "english", "italiano"},
                                 {"Pictgo", true, "procedi", "go"}};
  QPushButton* flag = find<QPushButton>(QStringLiteral("cmdlan"));
  // The flag's icon, rendered at 32 x 22, is compared with the icon of a holder button, so the
  // test can tell which flag is shown.
  auto flagShows = [&](const char* holder) {
    return flag->icon().pixmap(32, 22).toImage() ==
           find<QPushButton>(QString::fromLatin1(holder))->icon().pixmap(32, 22).toImage();
  };
  // Before any click the texts are English and the flag shows the Italian holder's icon.
  EXPECT_TRUE(flagShows("cmdit"));
  // The first click switches to Italian and the second switches back to English.
  for (int click = 1; click <= 2; ++click) {
    QTest::mouseClick(flag, Qt::LeftButton);
    const bool italian = click == 1;
    EXPECT_TRUE(flagShows(italian ? "cmduk" : "cmdit"));
    for (const Row& r : rows) {
      // Each spot-check row is turned into a switch-table entry so that onScreen can read it the
      // same way.
      nivora::SwitchedText t{r.control, r.toolTip, {r.english, r.italian}};
      EXPECT_EQ(onScreen(window, t), QString::fromUtf8(italian ? r.italian : r.english)) << r.control;
    }
    // Every row of the switch table must follow the language.
    for (const nivora::SwitchedText& t : nivora::switchedTexts())
      EXPECT_EQ(onScreen(window, t), QString::fromUtf8(italian ? t.text.italian : t.text.english)) << t.control;
    // These texts stay the same in both languages.
    EXPECT_EQ(find<QMenu>(QStringLiteral("mnufile"))->title(), QStringLiteral("File"));
    EXPECT_EQ(find<QAction>(QStringLiteral("mnusword"))->text(), QStringLiteral("Sword Fish -JellyFish"));
    EXPECT_EQ(find<QAction>(QStringLiteral("modifica"))->toolTip(), QStringLiteral("edit pencil marks"));
  }
}

TEST_F(WindowTest, TheClockTicksFromTheInjectedClockWhileRunning) {
  QLabel* start = find<QLabel>(QStringLiteral("picstart"));
  QTimer* timer = window.findChild<QTimer*>(QStringLiteral("Timer2"));
  QLineEdit* shownTime = find<QLineEdit>(QStringLiteral("tempotot"));
  // A timer event is sent straight to the timer, with its own id, so the test waits for no real
  // second. The shown time comes from the injected clock.
  auto tick = [&] {
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
  };
  QTest::mouseClick(start, Qt::LeftButton);
  ASSERT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 1000);
  EXPECT_EQ(start->toolTip(), QStringLiteral("pause timer "));
  clock.advanceSeconds(125);
  tick();
  // 125 seconds is 2 minutes and 5 seconds. With the 3600 added, 3725 seconds reads as 1 hour, 2
  // minutes and 5 seconds.
  EXPECT_EQ(shownTime->text(), QStringLiteral("2m 5s"));
  clock.advanceSeconds(3600);
  tick();
  EXPECT_EQ(shownTime->text(), QStringLiteral("1h 2m 5s"));

  QTest::mouseClick(start, Qt::LeftButton);
  EXPECT_FALSE(timer->isActive());
  EXPECT_EQ(start->toolTip(), QStringLiteral("start timer "));
  // A reset while the timer is stopped starts it again from zero, so 7 more seconds read "7s".
  QTest::mouseClick(find(QStringLiteral("Picture2")), Qt::LeftButton);  // reset while stopped: runs from 0
  EXPECT_TRUE(timer->isActive());
  clock.advanceSeconds(7);
  tick();
  EXPECT_EQ(shownTime->text(), QStringLiteral("7s"));
}

}  // namespace
}  // namespace uitest
