#include "ui/widget_message_box.h"

#include <QMessageBox>

namespace nivora {

void WidgetMessageBox::show(const std::string& text) {
  QMessageBox::information(parent_, QString(), QString::fromStdString(text), QMessageBox::Ok);
}

}  // namespace nivora
