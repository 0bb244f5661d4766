#pragma once
// The activity-log window Frmlog: one read-only text box, Text3, mirroring the log the grading
// writes (line i of the box is line i of the log); a double-click on a line takes that step up
// again. Its caption keeps the language of its creation; closed by the user, it is gone, and the
// next one is created anew.
#include <QPlainTextEdit>
#include <QWidget>
#include <cstdint>

class QTimer;

namespace nivora {

class MainWindowModel;

// The log's text box: reports the line a double-click selected.
class LogTextBox final : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit LogTextBox(QWidget* parent = nullptr);
 signals:
  void lineDoubleClicked(int line);

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class LogWindow final : public QWidget {
  Q_OBJECT
 public:
  explicit LogWindow(MainWindowModel& model, QWidget* parent = nullptr);

  // Shows the log as it stands now, unless the box shows it already (it is also followed while the
  // window is shown).
  void refresh();
  LogTextBox* text3() const { return text3_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  MainWindowModel& model_;
  LogTextBox* text3_;
  QTimer* follow_;
  // The revision of the log the box shows; revision 0 is the empty log, as the box starts.
  std::uint64_t shownRevision_ = 0;
};

}  // namespace nivora
