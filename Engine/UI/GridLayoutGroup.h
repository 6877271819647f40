/*
 * Declares a grid layout whose cells ignore the children's own sizes. The horizontal layout pass
 * must run before the vertical one, since the first sets sizes and the second positions.
 */
#pragma once
#include "Engine/UI/LayoutGroup.h"

namespace Velmora::Engine::UI {

// Cells of a fixed size in rows or columns.
class GridLayoutGroup : public LayoutGroup {
public:
    // The order matters: the value modulo 2 selects the right side, and the value divided by 2 the
    // lower side.
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vector2 cellSize{100, 100};
    Vector2 spacing{};
    Corner startCorner = Corner::UpperLeft;
    StartAxis startAxis = StartAxis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    // Used only by the two fixed constraints; values below 1 act as 1.
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

protected:
    // A new field that affects the layout must be added here too, or the hash will not reflect it.
    void HashGroupFields(LayoutFieldHasher& h) const override {
        h.Add(cellSize);
        h.Add(spacing);
        h.Add(startCorner);
        h.Add(startAxis);
        h.Add(constraint);
        h.Add(constraintCount);
    }

private:
    void SetCellsAlongAxis(int axis);
};

} // namespace Velmora::Engine::UI
