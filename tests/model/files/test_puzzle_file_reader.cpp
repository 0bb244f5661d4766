// What Open accepts and refuses, file by file.
#include <gtest/gtest.h>

#include <string>

#include "grid/language.h"
#include "model/files/file_test_grids.h"
#include "model/files/puzzle_file_reader.h"
#include "model/files/puzzle_file_texts.h"

namespace nivora {
namespace {

// Empty cells are "0"; the tests derive the dotted, framed and comma forms from this one text.
constexpr std::string_view puzzle = "083020090000800100029300008000098700070000060006740000300006980002005000010030540";

struct FileCase {
  std::string label;
  std::string name;
  std::string content;
  std::string expected;  // 81 cells, or empty for the read error
};

// Copies text with each from character widened to the string to, for example each "0" becoming "."
// or the binary noise followed by "0".
std::string replaceAll(std::string text, char from, std::string_view to) {
  std::string out;
  for (char ch : text) {
    if (ch == from)
      out += to;
    else
      out += ch;
  }
  return out;
}

// The puzzle as nine lines of nine cells with the given line end.
std::string nineLines(std::string_view cells, std::string_view lineEnd) {
  std::string text;
  for (int row = 0; row < 9; ++row) (text += cells.substr(9 * row, 9)) += lineEnd;
  return text;
}

// Every cell is followed by the separator, the last one included, so the default gives 81
// comma-terminated one-character fields.
std::string commaFields(std::string_view cells, std::string_view separator = ",") {
  std::string text;
  for (char ch : cells) (text += ch) += separator;
  return text;
}

// An empty expected means the read must fail with the English opening error; otherwise the givens
// must match and no message may be set.
void expectReading(const FileCase& c) {
  SCOPED_TRACE(c.label);
  const PuzzleFileReading reading = readPuzzleFile(c.name, c.content, english);
  if (c.expected.empty()) {
    EXPECT_FALSE(reading.givens.has_value());
    EXPECT_EQ(reading.errorMessage, "error on opening process");
  } else {
    ASSERT_TRUE(reading.givens.has_value()) << reading.errorMessage;
    EXPECT_EQ(*reading.givens, filetests::digitsOf(c.expected));
    EXPECT_TRUE(reading.errorMessage.empty());
  }
}

TEST(PuzzleFileReader, FlatReaderTakesOnlyCellCharactersFromAnyLine) {
  const std::string p(puzzle);
  const std::string dotted = replaceAll(p, '0', ".");
  std::string mixedEmpties = p;  // "0", ".", "x" and "X" in turn for the empty cells
  for (std::size_t i = 0, k = 0; i < mixedEmpties.size(); ++i)
    if (mixedEmpties[i] == '0') mixedEmpties[i] = "0.xX"[k++ % 4];
  std::string framed;  // "|", "-", "+" and blanks between the cells
  for (int row = 0; row < 9; ++row) {
    // A rule before rows 0, 3 and 6 and another after the last row frame the three bands, the way
    // a boxed grid does.
    if (row % 3 == 0) framed += "+-------+-------+-------+\r\n";
    for (int col = 0; col < 9; ++col) {
      if (col % 3 == 0) framed += "| ";
      (framed += p[9 * row + col]) += ' ';
    }
    framed += "|\r\n";
  }
  framed += "+-------+-------+-------+\r\n";
  // Collects every byte value that is not a cell character, so NUL, CR, LF, other letters and high
  // bytes all appear; the flat reader must skip all of them.
  std::string binaryNoise;
  for (int b = 0; b < 256; ++b) {
    const char ch = static_cast<char>(b);
    if (!(ch >= '0' && ch <= '9') && ch != '.' && ch != 'x' && ch != 'X') binaryNoise += ch;
  }

  // The title "Puzzle 12 x" supplies three cells (1, 2, empty), which leaves room for only 78
  // puzzle cells. 174 blanks plus 81 cells make a 255-character line, and 1000 + 81 + 919 make a
  // 2000-character one. "80 cells over nine lines" pads with "|" only to fill the ninth slice.
  // Upper-case SAS is read flat, which skips the commas.
  const FileCase table[] = {
      {"one CR LF line", "p.sav", p + "\r\n", p},
      {"dots for empties", "p.txt", dotted + "\r\n", p},
      {"0 . x X all empty", "p.nvr", mixedEmpties + "\r\n", p},
      {"no line end at all", "p.sav", p, p},
      {"nine lines, CR LF", "p.sav", nineLines(p, "\r\n"), p},
      {"nine lines, LF only", "p.sav", nineLines(p, "\n"), p},
      {"nine lines, CR only", "p.sav", nineLines(p, "\r"), p},
      {"empty lines between rows", "p.sav", nineLines(p, "\r\n\r\n\n"), p},
      {"separators | - + blank", "p.sav", framed, p},
      {"UTF-8 byte-order mark", "p.sav", "\xEF\xBB\xBF" + p + "\r\n", p},
      {"tabs between cells", "p.sav", replaceAll(p, '0', "\t.\t"), p},
      {"binary bytes between cells", "p.sav", replaceAll(p, '0', binaryNoise + "0"), p},
      {"90 cells: the first 81 taken", "p.sav", p + "123456789\r\n", p},
      {"title without cell characters", "p.sav", "My hard one\r\n" + p + "\r\n", p},
      {"title digits and x are cells", "p.sav", "Puzzle 12 x\r\n" + p + "\r\n", "120" + p.substr(0, 78)},
      {"300-character line before the puzzle", "p.sav", std::string(300, '-') + "\r\n" + p + "\r\n", p},
      {"255-character line ending in the puzzle", "p.sav", std::string(174, ' ') + p + "\r\n", p},
      {"one line of 2000 characters", "p.sav", std::string(1000, ' ') + p + std::string(919, ' ') + "\r\n", p},
      {"one-digit comma fields, upper-case SAS", "p.SAS", commaFields(p) + "\r\n", p},
      {"empty file", "p.sav", "", ""},
      {"only line ends", "p.sav", "\r\n\r\n\n\r", ""},
      {"80 cells", "p.sav", p.substr(0, 80) + "\r\n", ""},
      {"80 cells over nine lines", "p.sav", nineLines(p.substr(0, 80) + "|", "\r\n"), ""},
      {"wrong characters only", "p.sav", "abcdefghijklmnopqrstuvwyz ABCDEFGHIJKLMNOPQRSTUVWYZ\r\n", ""},
      {"binary bytes only", "p.sav", binaryNoise + binaryNoise + binaryNoise, ""},
  };
  for (const FileCase& c : table) expectReading(c);
}

TEST(PuzzleFileReader, CommaReaderTakesEightyOneNumbersFromTheFirstLine) {
  const std::string p(puzzle);
  const std::string line = commaFields(p);
  // The line with its first field "8" replaced by another text.
  const auto withField = [&](const std::string& field) {
    // The line begins "0,8,", so the first "8," is at index 2 and only the single character "8" is
    // replaced: "12" gives "0,12,3,..." and an empty field gives "0,,3,...".
    const std::size_t at = line.find("8,");
    return line.substr(0, at) + field + line.substr(at + 1);
  };
  const std::string twoDigitField = withField("12");
  const std::string field255 = withField("255");
  const std::string emptyField = withField("");

  // line.substr(2) drops the leading "0," field and leaves 80 fields for a prefix to complete;
  // line.substr(0, 80) is the first 40 fields. These cases accept only the first line, each field
  // a value from 0 to 9 with optional blanks and leading zeros, so a flat line under a .sas name
  // fails.
  const FileCase table[] = {
      {"81 fields and CR LF", "p.sas", line + "\r\n", p},
      {"LF only", "p.sas", line + "\n", p},
      {"no line end", "p.sas", line, p},
      {"rest of the line and later lines ignored", "p.sas", line + "12,abc,,\r\nnonsense\r\n", p},
      {"leading zeros", "p.sas", commaFields(p).insert(0, "0000000000000000"), p},
      {"blanks around numbers", "p.sas", commaFields(p, " , "), p},
      {"field of two digits", "p.sas", twoDigitField + "\r\n", ""},
      {"field of 255", "p.sas", field255 + "\r\n", ""},
      {"field far above 255", "p.sas", "99999999999999999999999999," + line.substr(2), ""},
      {"empty field", "p.sas", emptyField + "\r\n", ""},
      {"blank field", "p.sas", " ," + line.substr(2), ""},
      {"letter in a field", "p.sas", "a," + line.substr(2), ""},
      {"x is no number here", "p.sas", "x," + line.substr(2), ""},
      {"dot is no number here", "p.sas", ".," + line.substr(2), ""},
      {"negative field", "p.sas", "-1," + line.substr(2), ""},
      {"decimal field", "p.sas", "5.0," + line.substr(2), ""},
      {"two numbers in a field", "p.sas", "5 5," + line.substr(2), ""},
      {"80 fields", "p.sas", line.substr(2) + "\r\n", ""},
      {"81st field without its comma", "p.sas", line.substr(0, line.size() - 1) + "\r\n", ""},
      {"fields over two lines", "p.sas", line.substr(0, 80) + "\r\n" + line.substr(80) + "\r\n", ""},
      {"empty first line", "p.sas", "\r\n" + line + "\r\n", ""},
      {"flat file under a sas name", "p.sas", p + "\r\n", ""},
      {"empty file", "p.sas", "", ""},
      {"binary bytes", "p.sas", std::string("\0\1\2\xFF,", 5) + line, ""},
  };
  for (const FileCase& c : table) expectReading(c);
}

// A file that is no puzzle is an opening's failure, told as such.
TEST(PuzzleFileReader, ErrorMessageNamesTheOpeningInTheLanguageOfTheMoment) {
  // Only the language argument changes the text; both readers fail the same two-character file
  // with the same message.
  for (const char* name : {"p.sav", "p.sas"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(readPuzzleFile(name, "12", english).errorMessage, "error on opening process");
    EXPECT_EQ(readPuzzleFile(name, "12", italian).errorMessage, "errore nell'apertura");
  }
}

// A file is looked at up to a bounded prefix: a puzzle within it is read, one that is not complete
// at its end is not, and a caller reading in pieces can stop as soon as the puzzle is complete.
TEST(PuzzleFileReader, OnlyABoundedPrefixIsLookedAtAndPiecesStopWhenComplete) {
  const std::string p(puzzle);
  const std::string line = commaFields(p);
  const std::size_t limit = puzzleFilePrefixLimit;
  const std::string blanksBefore(limit - p.size(), ' ');  // the puzzle's last cell is the prefix's last byte
  expectReading({"puzzle ending at the prefix's last byte", "p.sav", blanksBefore + p, p});
  // One extra blank moves the last cell to byte limit + 1, outside the prefix, so only 80 cells
  // are seen and the read fails.
  expectReading({"puzzle ending one byte past the prefix", "p.sav", blanksBefore + ' ' + p, ""});
  // A prefix of limit dashes with no cell character still uses up the bound, so the puzzle after
  // it is never looked at.
  expectReading({"prefix without a cell, then a puzzle", "p.sav", std::string(limit, '-') + "\r\n" + p, ""});
  expectReading(
      {"comma line ending at the prefix's last byte", "p.sas", std::string(limit - line.size(), ' ') + line, p});
  expectReading(
      {"comma line ending one byte past the prefix", "p.sas", std::string(limit - line.size() + 1, ' ') + line, ""});
  // 8 << 20 is 8,388,608 bytes, far past the prefix; both the long first line and the long field
  // must fail.
  expectReading({"8 MB first line without a comma", "p.sas", std::string(8 << 20, ' ') + "\r\n" + line, ""});
  expectReading({"8 MB of digits in one comma field", "p.sas", std::string(8 << 20, '9') + ",", ""});

  // In pieces the bound is the same: each piece counts.
  PuzzleFileReader pieces("p.sav");
  const std::string kilobyte(1024, ' ');
  bool wantsMore = true;
  std::size_t fed = 0;
  // The loop stops when feed returns false, with a guard at twice the limit. fed must then equal
  // the limit exactly, which expects the limit to be a whole number of kilobytes and the reader to
  // stop on the piece that reaches it.
  while (wantsMore && fed < 2 * limit) {
    wantsMore = pieces.feed(kilobyte);
    fed += kilobyte.size();
  }
  EXPECT_FALSE(wantsMore);
  EXPECT_EQ(fed, limit);
  // Once the bound is reached further input is refused, so a puzzle fed afterwards yields no
  // givens.
  EXPECT_FALSE(pieces.feed(p));
  EXPECT_FALSE(pieces.finish(english).givens.has_value());

  PuzzleFileReader flat("p.sav");
  // 40 cells leave the flat puzzle incomplete, so more input is wanted; the next piece completes
  // the 81 cells and its surplus "123" is dropped.
  EXPECT_TRUE(flat.feed(p.substr(0, 40)));
  EXPECT_FALSE(flat.feed(p.substr(40) + "123"));
  EXPECT_FALSE(flat.feed("999999999"));  // ignored: the puzzle is complete
  EXPECT_EQ(flat.finish(english).givens, filetests::digitsOf(p));

  PuzzleFileReader comma("p.sas");
  // A bad first field fails the comma reader at once; a complete line fed later is still refused,
  // and finish reports the error in Italian.
  EXPECT_FALSE(comma.feed("a,"));  // failed: nothing more is wanted
  EXPECT_FALSE(comma.feed(commaFields(p)));
  EXPECT_EQ(comma.finish(italian).errorMessage, "errore nell'apertura");
}

}  // namespace
}  // namespace nivora
