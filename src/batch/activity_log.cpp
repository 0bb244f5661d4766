/*
 * Keeps the log as a vector of lines, splitting appended text at each CR LF and joining the lines
 * back in text(); each change calls changed() for a new revision.
 */
#include "batch/activity_log.h"

#include <atomic>

namespace nivora {

void ActivityLog::changed() {
  // Shared by every log: generation may grade on another thread.
  static std::atomic<std::uint64_t> lastRevision{0};
  // Pre-increment makes the first revision 1, keeping 0 for a log never changed.
  revision_ = ++lastRevision;
}

int ActivityLog::appendLine(const std::string& text) {
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) break;
    lines_.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  lines_.push_back(text.substr(start));
  changed();
  return lastLine();
}

void ActivityLog::appendToLast(const std::string& entry) {
  lines_.back() += entry;
  changed();
}

void ActivityLog::clear() {
  lines_.assign(1, std::string());
  snapshots_.clear();
  changed();
}

std::string ActivityLog::text() const {
  std::string s = lines_.front();
  for (std::size_t i = 1; i < lines_.size(); ++i) {
    s += "\r\n";
    s += lines_[i];
  }
  return s;
}

}  // namespace nivora
