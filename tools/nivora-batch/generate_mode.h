#pragma once
// --generate N: new puzzles, each written as the default object of the tool plus its number of
// givens; with --library, continuous generation into an SQLite library until N are accepted.
#include <atomic>
#include <cstdio>

#include "options.h"
#include "platform/stop_request.h"

namespace nivora::batchtool {

// Returns the exit status of the tool. A stop request ends the run after the puzzle in hand; an
// output that cannot be written raises it, so a library run does not go on storing unseen puzzles.
// A run that a signal stopped (`stopSignal`, 0 for none) before N puzzles were made, also while it
// waited for another program's lock on the library, returns 128 + the signal's number, the status a
// shell gives a program killed by it: the caller then ends by the signal itself.
int runGenerateMode(std::FILE* out, std::FILE* err, const Options& options, StopRequest& stop,
                    const std::atomic<int>& stopSignal);

}  // namespace nivora::batchtool
