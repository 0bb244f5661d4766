#pragma once
// A disk that stops answering in the middle of a file, as a slow disk does for the long walk of a
// large file out of the page cache: while a HeldReads lives, every database connection opened
// afterwards reads its files through it, and a read of `file` beyond its first page waits until
// the reads are let go, or until `longest` has passed (so that code that waits for the read fails
// its test instead of hanging). While a read waits, the database calls nothing back.
#include <chrono>
#include <string>

namespace testsupport {

class HeldReads {
 public:
  explicit HeldReads(const std::string& file, std::chrono::milliseconds longest = std::chrono::seconds(20));
  // Lets the reads go and waits (a while) until every file opened through it is closed.
  ~HeldReads();
  HeldReads(const HeldReads&) = delete;
  HeldReads& operator=(const HeldReads&) = delete;

  // Every read waiting now goes on, and none waits from now on.
  void letGo();
  // A read of the file waits now.
  bool holding() const;
  // A read went on because it had waited `longest`, not because it was let go.
  bool ranOut() const;
};

}  // namespace testsupport
