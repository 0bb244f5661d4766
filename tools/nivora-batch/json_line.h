#pragma once
// One JSON object on one line, fields in the order they are added.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nivora::batchtool {

// The text as a JSON string literal, quotes included. Bytes that are not valid UTF-8 become U+FFFD,
// so the line stays valid JSON whatever the text holds.
std::string jsonString(std::string_view text);

class JsonLine {
 public:
  JsonLine& field(std::string_view key, std::string_view text);
  JsonLine& field(std::string_view key, const char* text) { return field(key, std::string_view(text)); }
  JsonLine& field(std::string_view key, std::int64_t number);
  JsonLine& field(std::string_view key, int number) { return field(key, static_cast<std::int64_t>(number)); }
  JsonLine& field(std::string_view key, bool flag);
  JsonLine& field(std::string_view key, const std::vector<int>& numbers);
  JsonLine& field(std::string_view key, const std::vector<std::string>& texts);
  // A value that is already JSON (an array of objects, say).
  JsonLine& rawField(std::string_view key, std::string_view json);
  // The object without a line feed, to nest it in another value.
  std::string object() const { return text_ + "}"; }
  // The object followed by a line feed.
  std::string line() const { return text_ + "}\n"; }

 private:
  void key(std::string_view name);
  std::string text_ = "{";
};

}  // namespace nivora::batchtool
