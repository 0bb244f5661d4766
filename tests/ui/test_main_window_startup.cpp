#include <QDir>
#include <gtest/gtest.h>

#include "ui/main_window.h"

TEST(MainWindowStartup, OpensTitledWithTheProgramName) {
  nivora::MainWindow window;
  window.show();
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(window.windowTitle().startsWith(QStringLiteral("Nivora")));
  EXPECT_EQ(window.objectName(), QStringLiteral("main"));
}
