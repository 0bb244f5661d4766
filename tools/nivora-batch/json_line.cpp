/*
 * jsonString copies text into a quoted JSON literal. It escapes quotes, backslashes and control
 * bytes, and keeps valid UTF-8 sequences whole. Any byte that starts no valid sequence becomes
 * U+FFFD on its own, and the scan resumes at the next byte. JsonLine's text_ starts as "{". Each
 * field call appends a key through key() and then its value, and object() or line() close the
 * brace without changing text_, so one JsonLine can be closed more than once.
 */
#include "json_line.h"

#include <cstdio>

namespace nivora::batchtool {

namespace {

// Length of the valid UTF-8 sequence starting at s[i], or 0 when none starts there.
std::size_t utf8Length(std::string_view s, std::size_t i) {
  // The lead byte sets the length n and the smallest code point that length may carry. Then b &
  // (0x7F >> n) keeps its payload bits. For example, C3 A9 gives (0x03 << 6) | 0x29 = 0xE9, which
  // is at least 0x80, so the length is 2.
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b = byte(i);
  std::size_t n;
  unsigned lowest;
  if (b < 0x80) return 1;
  if (b >= 0xC2 && b <= 0xDF)
    n = 2, lowest = 0x80;
  else if (b >= 0xE0 && b <= 0xEF)
    n = 3, lowest = 0x800;
  else if (b >= 0xF0 && b <= 0xF4)
    n = 4, lowest = 0x10000;
  else
    return 0;
  // A sequence cut off by the end of the text counts as invalid.
  if (i + n > s.size()) return 0;
  unsigned code = b & (0x7F >> n);
  for (std::size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  // Rejects overlong forms (below lowest), values past U+10FFFF and the surrogate range D800–DFFF.
  if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return n;
}

}  // namespace

std::string jsonString(std::string_view text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size();) {
    const char ch = text[i];
    switch (ch) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      default:
        if (static_cast<unsigned char>(ch) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(ch));
          out += escaped;
        } else if (const std::size_t n = utf8Length(text, i); n > 0) {
          out.append(text.substr(i, n));
          i += n;
          continue;
        } else {
          // Only this one byte is replaced; the following bytes each get their own check.
          out += "\xEF\xBF\xBD";
        }
    }
    ++i;
  }
  out += '"';
  return out;
}

// A text_ longer than "{" already holds a field, so a comma separates the next one.
void JsonLine::key(std::string_view name) {
  if (text_.size() > 1) text_ += ',';
  text_ += jsonString(name);
  text_ += ':';
}

JsonLine& JsonLine::field(std::string_view name, std::string_view text) {
  key(name);
  text_ += jsonString(text);
  return *this;
}

JsonLine& JsonLine::field(std::string_view name, std::int64_t number) {
  key(name);
  text_ += std::to_string(number);
  return *this;
}

JsonLine& JsonLine::field(std::string_view name, bool flag) {
  key(name);
  text_ += flag ? "true" : "false";
  return *this;
}

JsonLine& JsonLine::field(std::string_view name, const std::vector<int>& numbers) {
  key(name);
  text_ += '[';
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i) text_ += ',';
    text_ += std::to_string(numbers[i]);
  }
  text_ += ']';
  return *this;
}

JsonLine& JsonLine::field(std::string_view name, const std::vector<std::string>& texts) {
  key(name);
  text_ += '[';
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i) text_ += ',';
    text_ += jsonString(texts[i]);
  }
  text_ += ']';
  return *this;
}

JsonLine& JsonLine::rawField(std::string_view name, std::string_view json) {
  key(name);
  text_ += json;
  return *this;
}

}  // namespace nivora::batchtool
