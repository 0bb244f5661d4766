#pragma once
// --generate N: new puzzles, each written as the default object of the tool plus its number of
// givens; with --library, continuous generation into an SQLite library until N are accepted.
#include <cstdio>

#include "options.h"
#include "platform/stop_request.h"

namespace nivora::batchtool {

// Returns the exit status of the tool. A stop request ends the run after the puzzle in hand; an
// output that cannot be written raises it, so a library run does not go on storing unseen puzzles.
int runGenerateMode(std::FILE* out, std::FILE* err, const Options& options, StopRequest& stop);

}  // namespace nivora::batchtool
