#pragma once
// Message boxes of the window side: modal, no title of their own; a message has one OK button, a
// question Yes and No.
#include "platform/message_box.h"

class QWidget;

namespace nivora {

class WidgetMessageBox final : public MessageBoxService {
 public:
  explicit WidgetMessageBox(QWidget* parent = nullptr) : parent_(parent) {}
  void setParent(QWidget* parent) { parent_ = parent; }
  void show(const std::string& text) override;
  bool ask(const std::string& question) override;

 private:
  QWidget* parent_;
};

}  // namespace nivora
