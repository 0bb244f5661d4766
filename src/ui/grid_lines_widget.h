#pragma once
// Draws the lines of the grid over the cells: a thin line round every cell and a strong one round
// every block. It lets every mouse event through to the boxes below.
#include <QWidget>

namespace nivora {

class GridLinesWidget final : public QWidget {
 public:
  GridLinesWidget(QWidget* parent, double scale, int designTop);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double scale_;
  int designTop_;
};

}  // namespace nivora
