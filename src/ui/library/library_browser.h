#pragma once
// The library browser window frmlivello: a thin view of LibraryBrowserModel. Every control carries
// its name as objectName (arrays with the index: Option1_7, Text2_40). It is modeless, created when
// the browser is opened and destroyed when it is closed or a puzzle is loaded.
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "model/library/library_browser_model.h"
#include "ui/widget_message_box.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace nivora {

class LibraryBrowser final : public QWidget {
  Q_OBJECT
 public:
  // Its message boxes go to `messages`; none: message boxes of its own, over it.
  LibraryBrowser(MainWindowModel& main, LibraryAccess& library, MessageBoxService* messages, QWidget* parent = nullptr);
  ~LibraryBrowser() override;

  LibraryBrowserModel& model() { return *model_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // Runs a command of the model; a close asked for meanwhile is done once it returns.
  void run(const std::function<void()>& command);
  void build();
  QLabel* addLabel(const std::string& name, int x, int y, int w, int h);
  QLineEdit* addTextBox(const std::string& name, int x, int y, int w, int h);
  void render();
  int px(double v) const;

  WidgetMessageBox ownMessages_{this};
  std::unique_ptr<LibraryBrowserModel> model_;
  double scale_ = 1.0;
  std::map<std::string, QLabel*> labels_;
  std::map<std::string, QLineEdit*> boxes_;
  std::array<QRadioButton*, 22> options_{};
  std::array<QLabel*, 81> preview_{};
};

}  // namespace nivora
