// Headless runs of the core over a file of puzzles; one JSON object per puzzle on stdout.
#include <signal.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "count_mode.h"
#include "generate_mode.h"
#include "grade_mode.h"
#include "guided_mode.h"
#include "options.h"
#include "puzzle_reader.h"

using namespace nivora::batchtool;

namespace {

nivora::StopRequest stopRequest;
std::atomic<int> stopSignal{0};  // lock-free, so a signal handler may set it
static_assert(std::atomic<int>::is_always_lock_free);

// Generation ends after the puzzle in hand; what the library stored stays stored. The handler
// is used once: a second interrupt ends the tool at once.
extern "C" void requestStop(int signal) {
  stopSignal.store(signal);
  stopRequest.request();
}

void stopOnSignal(int signal) {
  struct sigaction action {};
  action.sa_handler = requestStop;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  sigaction(signal, &action, nullptr);
}

// After the orderly end of a run a signal stopped, the tool dies by that signal, so that the shell
// or make that started it stops too instead of taking it for a program that handled the interrupt.
[[noreturn]] void endBySignal(int signal) {
  std::fflush(nullptr);
  std::signal(signal, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  std::raise(signal);
  std::_Exit(128 + signal);  // not reached
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const auto options = parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::fprintf(stderr, "nivora-batch: %s\n%s", error.c_str(), usageText().c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(usageText().c_str(), stdout);
    return 0;
  }

  if (options->mode == Mode::Generate) {
    stopOnSignal(SIGINT);
    stopOnSignal(SIGTERM);
    const int status = runGenerateMode(stdout, stderr, *options, stopRequest, stopSignal);
    if (const int signal = stopSignal.load(); signal != 0 && status == 128 + signal) endBySignal(signal);
    return status;
  }

  const bool fromStdin = options->inputPath.empty() || options->inputPath == "-";
  std::ifstream file;
  if (!fromStdin) {
    // A folder opens like a file but reads as empty, which would pass for an empty input.
    std::error_code ignored;
    if (std::filesystem::is_directory(options->inputPath, ignored)) {
      std::fprintf(stderr, "nivora-batch: %s is a folder, not a file of puzzles\n", options->inputPath.c_str());
      return 1;
    }
    errno = 0;
    file.open(options->inputPath, std::ios::binary);
    if (!file) {
      const int reason = errno;
      std::fprintf(stderr, "nivora-batch: cannot open %s: %s\n", options->inputPath.c_str(),
                   reason ? std::strerror(reason) : "unknown reason");
      return 1;
    }
  }
  std::istream& in = fromStdin ? std::cin : file;
  if (fromStdin) std::ios::sync_with_stdio(false);
  PuzzleReader reader(in);
  const char* inputName = fromStdin ? "standard input" : options->inputPath.c_str();
  if (options->mode == Mode::Count) return runCountMode(reader, stdout, stderr, inputName);
  if (options->mode == Mode::Guided) return runGuidedMode(reader, stdout, stderr, inputName, *options);
  return runGradeMode(reader, stdout, stderr, inputName, *options);
}
