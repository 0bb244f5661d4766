#pragma once
// The model run with no window around it (the batch tool's guided run, the benchmarks): there is
// nobody to answer a file dialog, no window to print and no other window to open, so each request
// ends there. The puzzle comes in through the caller's own file services where it needs them.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_dialog.h"
#include "platform/puzzle_file_access.h"
#include "platform/secondary_windows.h"
#include "platform/window_printer.h"

namespace nivora {

class WindowlessServices final : public FileDialogService,
                                 public PuzzleFileAccess,
                                 public WindowPrinter,
                                 public SecondaryWindows {
 public:
  std::optional<std::string> chooseFileToOpen(std::string_view) override { return std::nullopt; }
  std::optional<std::string> chooseFileToSave(std::string_view, const std::string&) override { return std::nullopt; }
  bool read(const std::string&, const std::function<bool(std::string_view)>&) override { return false; }
  bool replace(const std::string&, std::string_view) override { return false; }
  void printWindowImage() override {}
  void openLibraryBrowser() override {}
  void showLogWindow(bool) override {}
};

}  // namespace nivora
