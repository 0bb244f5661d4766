#pragma once
// Reading and writing the puzzle files chosen in the dialogs. A file is read in pieces, so that a
// huge file is read only as far as the puzzle needs; it is written whole in one step, so that a
// failed write leaves the file that was there.
#include <functional>
#include <string>
#include <string_view>

namespace nivora {

class PuzzleFileAccess {
 public:
  virtual ~PuzzleFileAccess() = default;
  // Hands the file's bytes in order to `consume` until it returns false or the file ends. False
  // when the file cannot be opened or read, or is no regular file (a folder, a device, a FIFO).
  virtual bool read(const std::string& fileName, const std::function<bool(std::string_view)>& consume) = 0;
  // Replaces the file by `content`, or creates it. False when that fails; the file that was there,
  // if any, is then left as it was.
  virtual bool replace(const std::string& fileName, std::string_view content) = 0;
  // Whether anything of that name is there already (a file, a folder, ...).
  virtual bool exists(const std::string& fileName) = 0;
};

}  // namespace nivora
