#pragma once
// Puzzle files on disk: read in pieces of a few kilobytes, replaced through a temporary file that
// takes the file's place only once it is written whole.
#include "platform/puzzle_file_access.h"

namespace nivora {

class QtPuzzleFileAccess final : public PuzzleFileAccess {
 public:
  bool read(const std::string& fileName, const std::function<bool(std::string_view)>& consume) override;
  bool replace(const std::string& fileName, std::string_view content) override;
  bool exists(const std::string& fileName) override;
};

}  // namespace nivora
