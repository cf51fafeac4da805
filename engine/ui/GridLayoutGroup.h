#pragma once
// Children in a grid of equal cells, filled row by row (or column by column) from a start
// corner. The column count comes from the width that fits, or is fixed (`FixedColumnCount`
// with `constraintCount` columns; the rows grow with the children), or the row count is.
#include <cstdint>

#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner : uint8_t { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis : uint8_t { Horizontal, Vertical };
  enum class Constraint : uint8_t { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize{100, 100};
  Vector2 spacing;
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 private:
  void SetCells();
};

}  // namespace engine
