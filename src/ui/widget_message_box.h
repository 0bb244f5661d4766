#pragma once
// Message boxes of the window side: modal, one OK button, no title of their own.
#include "platform/message_box.h"

class QWidget;

namespace nivora {

class WidgetMessageBox final : public MessageBoxService {
 public:
  explicit WidgetMessageBox(QWidget* parent = nullptr) : parent_(parent) {}
  void setParent(QWidget* parent) { parent_ = parent; }
  void show(const std::string& text) override;

 private:
  QWidget* parent_;
};

}  // namespace nivora
