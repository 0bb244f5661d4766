/*
 * Checks the JSON writer used by the batch tool. jsonString must turn any byte text into a quoted
 * literal: quotes, backslashes and control bytes are escaped, valid UTF-8 is kept, and each bad
 * byte becomes a replacement sequence. JsonLine must chain fields in call order onto one line
 * ended by a newline.
 */
#include <gtest/gtest.h>

#include "nivora-batch/json_line.h"

namespace nivora::batchtool {
namespace {

// The overlong and surrogate cases expect one replacement sequence for each of their bytes, two
// and three, not one for the whole sequence.
TEST(JsonLine, EscapesEveryTextIntoAValidStringLiteral) {
  const struct {
    std::string text, json;
  } cases[] = {
      {"", R"("")"},
      {"8x1 - 3x2 ", R"("8x1 - 3x2 ")"},
      {"say \"hi\"", R"("say \"hi\"")"},
      {"back\\slash", R"("back\\slash")"},
      {"two\r\nlines\tand\bmore\f", R"("two\r\nlines\tand\bmore\f")"},
      {std::string("nul\0byte", 8), R"("nul\u0000byte")"},
      {"\x01\x1f\x7f", "\"\\u0001\\u001f\x7f\""},
      {"difficolt\xC3\xA0 \xE2\x82\xAC \xF0\x9F\x98\x80", "\"difficolt\xC3\xA0 \xE2\x82\xAC \xF0\x9F\x98\x80\""},
      {"bad \xFF byte", "\"bad \xEF\xBF\xBD byte\""},
      {"cut \xC3", "\"cut \xEF\xBF\xBD\""},
      {"overlong \xC0\xAF", "\"overlong \xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"surrogate \xED\xA0\x80", "\"surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
  };
  // The input text is streamed after a failure so the case at fault can be seen.
  for (const auto& c : cases) EXPECT_EQ(jsonString(c.text), c.json) << c.text;
}

TEST(JsonLine, WritesFieldsInOrderOnOneLine) {
  // With no fields, the line is still a complete empty object and its newline.
  EXPECT_EQ(JsonLine().line(), "{}\n");
  const std::string line = JsonLine()
                               .field("puzzle", "1.3")
                               .field("solutions", 501)
                               .field("counts", std::vector<int>{0, 12, -1})
                               .field("empty", std::vector<int>{})
                               .field("complete", false)
                               .field("score", std::int64_t{70000})
                               .field("de\"tail", "x\ny")
                               .line();
  // Vectors become arrays, an empty one becomes [], and the key is escaped the same way as the
  // value.
  EXPECT_EQ(line, R"({"puzzle":"1.3","solutions":501,"counts":[0,12,-1],"empty":[],"complete":false,"score":70000,)"
                  R"("de\"tail":"x\ny"})"
                  "\n");
}

}  // namespace
}  // namespace nivora::batchtool
