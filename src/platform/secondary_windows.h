#pragma once
// The windows the main window opens besides its own dialogs: the library browser and the
// activity-log window. The window side makes them; tests record the requests.

namespace nivora {

class SecondaryWindows {
 public:
  virtual ~SecondaryWindows() = default;
  // Opens the library browser, modeless, or brings the open one forward.
  virtual void openLibraryBrowser() = 0;
  // Shows the activity-log window, or hides it.
  virtual void showLogWindow(bool shown) = 0;
};

}  // namespace nivora
