/*
 * Arranges children as equal cells in a grid. The horizontal input pass turns the child count and
 * the constraint into a minimum and a preferred width, and the vertical input pass turns them into
 * a height. In flexible mode the row count depends on the rect's current width, so the width must
 * be settled before the vertical input is calculated. SetCellsAlongAxis then sizes the cells on
 * axis 0, and on axis 1 works out the columns and rows again from the rect and places each child
 * on both axes.
 */
#include "Engine/UI/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "Engine/Math/Mathf.h"
#include "Engine/UI/LayoutRebuilder.h"

namespace Velmora::Engine::UI {

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int n = static_cast<int>(m_children.size());
    int minColumns = 0, preferredColumns = 0;
    // Counts below 1 are raised to 1, which also keeps the divisions by constraintCount from
    // dividing by zero.
    if (constraint == Constraint::FixedColumnCount) minColumns = preferredColumns = std::max(1, constraintCount);
    else if (constraint == Constraint::FixedRowCount)
        minColumns = preferredColumns = (n + std::max(1, constraintCount) - 1) / std::max(1, constraintCount);
    else {
        // A flexible grid can shrink to one column but prefers a roughly square shape: 10 children
        // give ceil(3.16) = 4 columns.
        minColumns = n > 0 ? 1 : 0;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    // Every column is counted with a gap after it, then the last gap is taken off: 3 columns of
    // 100 with spacing 10 and no padding give 330 - 10 = 320.
    float minW = padding.Horizontal() + (cellSize.x + spacing.x) * minColumns - (minColumns > 0 ? spacing.x : 0);
    float prefW =
        padding.Horizontal() + (cellSize.x + spacing.x) * preferredColumns - (preferredColumns > 0 ? spacing.x : 0);
    SetLayoutInputForAxis(minW, prefW, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int n = static_cast<int>(m_children.size());
    int rows;
    // Integer division rounded up, so a partly filled last row still counts: 7 children in 3
    // columns give 9 / 3 = 3 rows.
    if (constraint == Constraint::FixedColumnCount) rows = (n + std::max(1, constraintCount) - 1) / std::max(1, constraintCount);
    else if (constraint == Constraint::FixedRowCount) rows = std::max(1, constraintCount);
    else {
        float width = Rect()->GetRect().width;
        // One extra spacing is added because the last column has no gap after it, and 0.001 keeps
        // float rounding from losing a column that fits exactly: (320 + 10.001) / 110 gives 3.
        int cellX = std::max(1, static_cast<int>(std::floor((width - padding.Horizontal() + spacing.x + 0.001f) /
                                                            (cellSize.x + spacing.x))));
        rows = (n + cellX - 1) / cellX;
    }
    float h = padding.Vertical() + (cellSize.y + spacing.y) * rows - (rows > 0 ? spacing.y : 0);
    // Minimum and preferred height are equal, so the rows do not compress.
    SetLayoutInputForAxis(h, h, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    int n = static_cast<int>(m_children.size());
    if (axis == 0) {
        // Sizes first; positions are set in the vertical pass once both counts are known.
        for (auto* c : m_children) {
            c->SetAnchors({0, 1}, {0, 1});
            c->SetSizeDelta(cellSize);
        }
        return;
    }
    Vector2 size = Rect()->GetRect().Size();
    int cellX = 1, cellY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellX = std::max(1, constraintCount);
        cellY = (n + cellX - 1) / cellX;
    } else if (constraint == Constraint::FixedRowCount) {
        cellY = std::max(1, constraintCount);
        cellX = (n + cellY - 1) / cellY;
    } else {
        // A cell step of zero or less cannot be divided by, so the line is treated as practically
        // endless. 1 << 30 still leaves room in an int for adding the child count when rounding
        // up.
        cellX = cellSize.x + spacing.x <= 0 ? 1 << 30
                : std::max(1, static_cast<int>(std::floor((size.x - padding.Horizontal() + spacing.x + 0.001f) /
                                                          (cellSize.x + spacing.x))));
        cellY = cellSize.y + spacing.y <= 0 ? 1 << 30
                : std::max(1, static_cast<int>(std::floor((size.y - padding.Vertical() + spacing.y + 0.001f) /
                                                          (cellSize.y + spacing.y))));
    }
    // Splits the corner into a horizontal and a vertical flip: LowerRight is 3, which gives 1 and
    // 1.
    int cornerX = static_cast<int>(startCorner) % 2, cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMain, actualX, actualY;
    if (startAxis == StartAxis::Horizontal) {
        cellsPerMain = cellX;
        // Limited to the child count so that a short single row is aligned by its real width: 2
        // children with room for 5 columns occupy 2.
        actualX = std::clamp(cellX, 1, std::max(1, n));
        actualY = std::clamp(cellY, 1, (n + cellsPerMain - 1) / cellsPerMain);
        if (constraint != Constraint::Flexible || true) actualY = std::max(1, (n + cellsPerMain - 1) / cellsPerMain);
    } else {
        cellsPerMain = cellY;
        actualY = std::clamp(cellY, 1, std::max(1, n));
        actualX = std::max(1, (n + cellsPerMain - 1) / cellsPerMain);
    }
    Vector2 required{actualX * cellSize.x + (actualX - 1) * spacing.x, actualY * cellSize.y + (actualY - 1) * spacing.y};
    Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        int px, py;
        if (startAxis == StartAxis::Horizontal) {
            px = i % cellsPerMain;
            py = i / cellsPerMain;
        } else {
            px = i / cellsPerMain;
            py = i % cellsPerMain;
        }
        // Mirrors within the occupied columns: with 3 of them, index 0 moves to column 2, so
        // filling starts at the right.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        SetChildAlongAxis(*m_children[static_cast<size_t>(i)], 0, start.x + (cellSize.x + spacing.x) * px, cellSize.x);
        SetChildAlongAxis(*m_children[static_cast<size_t>(i)], 1, start.y + (cellSize.y + spacing.y) * py, cellSize.y);
    }
}

} // namespace Velmora::Engine::UI
