/*
 * Shows messages and yes-or-no questions as modal Qt boxes over parent_, with an empty title.
 */
#include "ui/widget_message_box.h"

#include <QMessageBox>

namespace nivora {

void WidgetMessageBox::show(const std::string& text) {
  QMessageBox::information(parent_, QString(), QString::fromStdString(text), QMessageBox::Ok);
}

bool WidgetMessageBox::ask(const std::string& question) {
  // Only a Yes answer returns true; No is the default button.
  return QMessageBox::question(parent_, QString(), QString::fromStdString(question), QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace nivora
