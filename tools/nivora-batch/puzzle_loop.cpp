/*
 * Reads puzzles until the reader reports the end or an error, and writes lineFor's result for each
 * puzzle to out. It flushes out before writing any error message, so the lines already produced
 * come first. The result is 0 only when the input ended and the final flush succeeded.
 */
#include "puzzle_loop.h"

#include <cerrno>
#include <cstring>

namespace nivora::batchtool {

// errno must still hold the failing write's reason, so this runs right after that write.
void reportWriteFailure(std::FILE* err) {
  std::fprintf(err, "nivora-batch: cannot write the results: %s\n", std::strerror(errno));
}

int forEachPuzzle(PuzzleReader& reader, std::FILE* out, std::FILE* err, const char* inputName,
                  const std::function<std::string(const std::string& puzzle)>& lineFor) {
  std::string puzzle, error;
  for (;;) {
    switch (reader.next(puzzle, error)) {
      case PuzzleReader::Status::End:
        // Buffered lines may fail only on this final flush, so a write error there still yields 1.
        if (std::fflush(out) != 0) {
          reportWriteFailure(err);
          return 1;
        }
        return 0;
      case PuzzleReader::Status::Malformed:
        // The flush result is ignored here because the return is already 1.
        std::fflush(out);
        std::fprintf(err, "nivora-batch: %s, line %ld: %s\n", inputName, reader.lineNumber(), error.c_str());
        return 1;
      case PuzzleReader::Status::Unreadable:
        std::fflush(out);
        std::fprintf(err, "nivora-batch: cannot read %s at line %ld: %s\n", inputName, reader.lineNumber(),
                     error.c_str());
        return 1;
      case PuzzleReader::Status::Puzzle: {
        const std::string line = lineFor(puzzle);
        if (std::fwrite(line.data(), 1, line.size(), out) != line.size()) {
          reportWriteFailure(err);
          return 1;
        }
        break;
      }
    }
  }
}

}  // namespace nivora::batchtool
