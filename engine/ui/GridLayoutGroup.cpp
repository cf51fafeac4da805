/*
 * Works out how many columns and rows the children need, reports the grid's size from that, and
 * later puts every child in its cell. The horizontal pass only sets child widths; SetCells, run
 * from the vertical pass, writes both coordinates, because a flexible grid knows its columns and
 * rows only once its own rect is settled. All steps use the child list that the base class
 * collects at the start of the horizontal calculation, so that calculation has to come first.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const int count = static_cast<int>(rectChildren_.size());
  // A count of zero or less is treated as 1, which keeps the divisions below valid.
  const int fixed = std::max(1, constraintCount);
  int minColumns = 0;
  int preferredColumns = 0;
  if (constraint == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = fixed;
  } else if (constraint == Constraint::FixedRowCount) {
    // Rounds up to whole columns: 7 children in 2 rows give 3.499, so 4. The small subtraction
    // keeps float error in an exact quotient from adding a column.
    minColumns = preferredColumns = Mathf::CeilToInt(count / static_cast<float>(fixed) - 0.001f);
  } else {
    minColumns = 1;
    // Prefers a roughly square grid: 10 children have a root of about 3.16, so 4 columns.
    preferredColumns = Mathf::CeilToInt(std::sqrt(static_cast<float>(count)));
  }
  // Each column is counted with a gap and the last gap is taken off: 3 columns of 100 with spacing
  // 10 make 330 - 10 = 320, plus padding.
  SetLayoutInputForAxis(padding.horizontal() + (cellSize.x + spacing.x) * minColumns - spacing.x,
                        padding.horizontal() + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  const int count = static_cast<int>(rectChildren_.size());
  const int fixed = std::max(1, constraintCount);
  int minRows = 0;
  if (constraint == Constraint::FixedColumnCount) {
    minRows = Mathf::CeilToInt(count / static_cast<float>(fixed) - 0.001f);
  } else if (constraint == Constraint::FixedRowCount) {
    minRows = fixed;
  } else {
    const float width = RectSize().x;
    // Adding one spacing makes up for the last column having no gap after it: 320 of room with
    // cells of 100 and spacing 10 gives 330 / 110 = 3 columns.
    const int cellCountX =
        std::max(1, Mathf::FloorToInt((width - padding.horizontal() + spacing.x + 0.001f) / (cellSize.x + spacing.x)));
    minRows = Mathf::CeilToInt(count / static_cast<float>(cellCountX));
  }
  const float minSpace = padding.vertical() + (cellSize.y + spacing.y) * minRows - spacing.y;
  SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
  // The current x is passed back as it is; SetCells replaces it later.
  for (RectTransform* child : rectChildren_) child->DriveAxis(0, 0, cellSize.x, child->anchoredPosition().x);
}

void GridLayoutGroup::SetLayoutVertical() { SetCells(); }

void GridLayoutGroup::SetCells() {
  const int count = static_cast<int>(rectChildren_.size());
  // Besides saving work, this keeps the upper bounds of the clamps below at 1 or more, as
  // std::clamp requires.
  if (count == 0) return;
  const Vector2 size = BeginPlacement();
  const int fixed = std::max(1, constraintCount);
  int cellCountX = 1;
  int cellCountY = 1;
  if (constraint == Constraint::FixedColumnCount) {
    cellCountX = fixed;
    // Integer division rounded up: 7 children in 3 columns take 2 full rows and a third for the
    // remainder.
    if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
  } else if (constraint == Constraint::FixedRowCount) {
    cellCountY = fixed;
    if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
  } else {
    // Cells that take no room would mean dividing by zero or less, so their number is unlimited
    // here and is cut to the child count below.
    cellCountX = cellSize.x + spacing.x <= 0
                     ? INT_MAX
                     : std::max(1, Mathf::FloorToInt((size.x - padding.horizontal() + spacing.x + 0.001f) /
                                                     (cellSize.x + spacing.x)));
    cellCountY = cellSize.y + spacing.y <= 0
                     ? INT_MAX
                     : std::max(1, Mathf::FloorToInt((size.y - padding.vertical() + spacing.y + 0.001f) /
                                                     (cellSize.y + spacing.y)));
  }

  // Relies on the order of the Corner values: the low bit means right and the next one lower, so
  // LowerLeft (2) gives 0 and 1.
  const int cornerX = static_cast<int>(startCorner) % 2;
  const int cornerY = static_cast<int>(startCorner) / 2;
  int cellsPerMainAxis, actualX, actualY;
  if (startAxis == Axis::Horizontal) {
    cellsPerMainAxis = cellCountX;
    // Counts only the columns and rows in use, so that alignment moves the occupied block: 2
    // children where 5 columns fit are aligned as 2 columns.
    actualX = std::clamp(cellCountX, 1, count);
    actualY = std::clamp(cellCountY, 1, Mathf::CeilToInt(count / static_cast<float>(cellsPerMainAxis)));
  } else {
    cellsPerMainAxis = cellCountY;
    actualY = std::clamp(cellCountY, 1, count);
    actualX = std::clamp(cellCountX, 1, Mathf::CeilToInt(count / static_cast<float>(cellsPerMainAxis)));
  }

  const Vector2 required{actualX * cellSize.x + (actualX - 1) * spacing.x,
                         actualY * cellSize.y + (actualY - 1) * spacing.y};
  const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
  for (int i = 0; i < count; ++i) {
    int x, y;
    if (startAxis == Axis::Horizontal) {
      x = i % cellsPerMainAxis;
      y = i / cellsPerMainAxis;
    } else {
      x = i / cellsPerMainAxis;
      y = i % cellsPerMainAxis;
    }
    // Starting from the right or the bottom mirrors the index within the used cells: with 3
    // columns, 0 becomes 2.
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    SetChildAlongAxis(rectChildren_[i], 0, start.x + (cellSize.x + spacing.x) * x, cellSize.x);
    SetChildAlongAxis(rectChildren_[i], 1, start.y + (cellSize.y + spacing.y) * y, cellSize.y);
  }
}

}  // namespace engine
