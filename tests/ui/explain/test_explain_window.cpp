// The explanation window's text box: the lines each stage adds come into sight, however long the
// explanation has grown; a new explanation shows from its first line.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <string>

#include "ui/explain/explain_window.h"

namespace {

// Lines `first` .. `first + count - 1` of an explanation, joined by CR LF as the explainers join them.
std::string lines(int first, int count, const std::string& word = "line") {
  std::string text;
  for (int k = first; k < first + count; ++k) {
    if (k > first) text += "\r\n";
    text += word + " " + std::to_string(k);
  }
  return text;
}

TEST(ExplainWindow, TheLinesOfEachStageComeIntoSight) {
  QWidget main;
  main.resize(700, 500);
  main.show();
  nivora::ExplainWindow window(&main);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* box = window.findChild<QPlainTextEdit*>(QStringLiteral("Text3"));
  ASSERT_NE(box, nullptr);
  const auto inSight = [box](int line) {
    const QRect at = box->cursorRect(QTextCursor(box->document()->findBlockByNumber(line)));
    return box->viewport()->rect().contains(at);
  };

  struct Case {
    const char* name;
    std::string before, after;
    int firstNewLine, lastLine;
    bool allNewLinesFit;
  };
  const Case cases[] = {
      {"a short stage after a long text", lines(0, 60), lines(0, 60) + "\r\n" + lines(60, 3), 60, 62, true},
      {"a stage longer than the box", lines(0, 60), lines(0, 60) + "\r\n" + lines(60, 100), 60, 159, false},
      {"a stage that goes on the last line", lines(0, 60), lines(0, 60) + " and more\r\n" + lines(60, 2), 59, 61, true},
      {"a new explanation", lines(0, 60), lines(0, 80, "other"), 0, 79, false},
      {"a short text", lines(0, 5), lines(0, 5) + "\r\n" + lines(5, 3), 5, 7, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window.setText("");
    window.setText(c.before);
    window.setText(c.after);
    QCoreApplication::processEvents();
    EXPECT_TRUE(inSight(c.firstNewLine)) << "the first new line";
    if (c.allNewLinesFit) {
      EXPECT_TRUE(inSight(c.lastLine)) << "the last line";
    }
  }
}

}  // namespace
