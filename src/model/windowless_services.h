#pragma once
// The model run with no window around it (the batch tool's guided run, the benchmarks): there is
// nobody to answer a file dialog, no window to print and no other window to open, so each request
// ends there, and no library to generate into. The puzzle comes in through the caller's own file
// services where it needs them.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "model/generate_services.h"
#include "model/library/library_access.h"
#include "platform/event_pump.h"
#include "platform/file_dialog.h"
#include "platform/generation_windows.h"
#include "platform/progress_text.h"
#include "platform/puzzle_file_access.h"
#include "platform/random_source.h"
#include "platform/secondary_windows.h"
#include "platform/stop_request.h"
#include "platform/time_of_day.h"
#include "platform/window_printer.h"

namespace nivora {

class WindowlessServices final : public FileDialogService,
                                 public PuzzleFileAccess,
                                 public WindowPrinter,
                                 public SecondaryWindows,
                                 public GenerationWindows {
 public:
  std::optional<std::string> chooseFileToOpen(std::string_view) override { return std::nullopt; }
  std::optional<SaveChoice> chooseFileToSave(std::string_view, const std::string&) override { return std::nullopt; }
  bool read(const std::string&, const std::function<bool(std::string_view)>&) override { return false; }
  bool replace(const std::string&, std::string_view) override { return false; }
  bool exists(const std::string&) override { return false; }
  void printWindowImage() override {}
  void openLibraryBrowser() override {}
  void showLogWindow(bool) override {}
  ProgressText& showProgressWindows(const std::string&, const std::string&) override { return progress_; }

  // The generate commands' services: a library without a folder, so no continuous run starts.
  GenerateServices generate() { return {random_, explanation_, stop_, clock_, library_, *this, pump_}; }

 private:
  SeededRandomSource random_{1};
  ProgressTextBuffer explanation_;
  ProgressTextBuffer progress_;
  StopRequest stop_;
  SystemTimeOfDay clock_;
  LibraryAccess library_;
  NoEventPump pump_;
};

}  // namespace nivora
