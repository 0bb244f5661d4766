/*
 * Paints the grid's lines on a transparent overlay above the cells. Cell positions come from the
 * design coordinates of grid_geometry, are scaled by scale_, and are shifted up by designTop_ so
 * the overlay's top matches the grid's first row.
 */
#include "ui/grid_lines_widget.h"

#include <QPainter>
#include <cmath>

#include "model/grid_geometry.h"

namespace nivora {

GridLinesWidget::GridLinesWidget(QWidget* parent, double scale, int designTop)
    : QWidget(parent), scale_(scale), designTop_(designTop) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setObjectName(QStringLiteral("gridLines"));
}

void GridLinesWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Rounds a design length to whole pixels at the widget's scale, e.g. 37 at scale 1.25 gives 46.
  auto px = [this](int v) { return static_cast<int>(std::lround(v * scale_)); };
  auto cellRect = [&](int row, int column) {
    return QRect(px(columnLeft[column]), px(rowTop[row] - designTop_), px(cellSize), px(cellSize));
  };
  p.setPen(QPen(QColor(0x9a, 0xa4, 0xb0), 1));
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) p.drawRect(cellRect(r, c).adjusted(0, 0, -1, -1));
  // The block pen grows with the scale but is never thinner than 2 pixels.
  p.setPen(QPen(QColor(0x1d, 0x35, 0x57), std::max(2, px(2))));
  for (int br = 0; br < 3; ++br)
    for (int bc = 0; bc < 3; ++bc) {
      // A block spans from its top-left cell to its bottom-right cell.
      const QRect block = cellRect(3 * br, 3 * bc).united(cellRect(3 * br + 2, 3 * bc + 2));
      p.drawRect(block.adjusted(-1, -1, 0, 0));
    }
}

}  // namespace nivora
