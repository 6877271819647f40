/*
 * Sorts the footprints of the enabled colliders into a uniform xy grid, so a point lookup reads
 * one cell and the overflow list. Current() compares two change counters with those of the last
 * build and calls Build() when either differs. Build() measures all footprints, chooses the cell
 * size, then counts and fills the cells in two passes over the same entries. The one grid is
 * rewritten in place, so references to its entries hold only until the next rebuild.
 */
#include "Engine/Physics/ColliderGrid.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Transform.h"

namespace Velmora::Engine {

namespace {
// Wider than any tolerance of the exact ray and box tests (1e-5 per axis), so the grid never drops a hit.
constexpr float PAD = 1e-3f;
// An entry over more cells than this is asked for every point instead of filling the cells.
constexpr int MAX_CELLS_PER_ENTRY = 64;
constexpr int MAX_CELLS_PER_AXIS = 128;

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
} // namespace

const ColliderGrid& ColliderGrid::Current() {
    static ColliderGrid grid;
    if (grid.m_transforms != Transform::Changes() || grid.m_colliders != BoxCollider::Version()) grid.Build();
    return grid;
}

void ColliderGrid::Build() {
    // Noted before the colliders are read, so a change during the build makes the next Current()
    // build again.
    m_transforms = Transform::Changes();
    m_colliders = BoxCollider::Version();
    m_entries.clear();
    m_overflow.clear();
    m_items.clear();
    // Zero cells tell ForEachAt to stop after the overflow list.
    m_cellsX = m_cellsY = 0;

    const auto& enabled = BoxCollider::Enabled();
    Vector2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    float sizeSum = 0;
    int sized = 0;
    for (size_t i = 0; i < enabled.size(); ++i) {
        BoxCollider* c = enabled[i];
        if (!c->IsQueryable()) continue;
        Bounds b = c->WorldBounds();
        Entry e{c, c->WorldBox(), {b.center.x - b.extents.x - PAD, b.center.y - b.extents.y - PAD},
                {b.center.x + b.extents.x + PAD, b.center.y + b.extents.y + PAD}, static_cast<int>(i)};
        // A single infinite or NaN box would ruin the overall bounds and the average size, so it
        // stays out of both and goes to the overflow below.
        if (Finite(e.min) && Finite(e.max)) {
            lo = {std::min(lo.x, e.min.x), std::min(lo.y, e.min.y)};
            hi = {std::max(hi.x, e.max.x), std::max(hi.y, e.max.y)};
            sizeSum += std::max(e.max.x - e.min.x, e.max.y - e.min.y);
            ++sized;
        }
        m_entries.push_back(e);
    }
    // Also taken when there are no entries at all; the cell size below would otherwise divide by
    // zero.
    if (sized == 0) {
        for (size_t i = 0; i < m_entries.size(); ++i) m_overflow.push_back(static_cast<int>(i));
        return;
    }

    // Cells about the size of an average footprint: a point then meets a handful of entries.
    const float target = std::max(sizeSum / static_cast<float>(sized), 1e-3f);
    // The floor keeps the cell size above zero.
    const Vector2 span{std::max(hi.x - lo.x, 1e-3f), std::max(hi.y - lo.y, 1e-3f)};
    // With a span of 10 and an average footprint of 3, ceil(3.33) gives 4 cells of 2.5 each.
    m_cellsX = std::clamp(static_cast<int>(std::ceil(span.x / target)), 1, MAX_CELLS_PER_AXIS);
    m_cellsY = std::clamp(static_cast<int>(std::ceil(span.y / target)), 1, MAX_CELLS_PER_AXIS);
    m_origin = lo;
    m_cell = {span.x / static_cast<float>(m_cellsX), span.y / static_cast<float>(m_cellsY)};

    auto cellRange = [&](const Entry& e, int& x0, int& x1, int& y0, int& y1) {
        // The far edge of the grid lands one past the last index (10 / 2.5 = 4), and the clamp
        // puts it back into cell 3.
        auto clampX = [&](float v) { return std::clamp(static_cast<int>(std::floor(v)), 0, m_cellsX - 1); };
        auto clampY = [&](float v) { return std::clamp(static_cast<int>(std::floor(v)), 0, m_cellsY - 1); };
        x0 = clampX((e.min.x - m_origin.x) / m_cell.x);
        x1 = clampX((e.max.x - m_origin.x) / m_cell.x);
        y0 = clampY((e.min.y - m_origin.y) / m_cell.y);
        y1 = clampY((e.max.y - m_origin.y) / m_cell.y);
    };
    const size_t cells = static_cast<size_t>(m_cellsX) * static_cast<size_t>(m_cellsY);
    // Counts are stored one slot late, so that the running sum below turns slot c into the start
    // of cell c.
    m_cellStart.assign(cells + 1, 0);
    std::vector<bool> inCells(m_entries.size(), false);
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const Entry& e = m_entries[i];
        if (!Finite(e.min) || !Finite(e.max)) {
            m_overflow.push_back(static_cast<int>(i));
            continue;
        }
        int x0, x1, y0, y1;
        cellRange(e, x0, x1, y0, y1);
        // Ranges include both ends, hence the + 1. A footprint over 8 by 8 cells still fits; 8 by
        // 9 makes 72 and overflows.
        if ((x1 - x0 + 1) * (y1 - y0 + 1) > MAX_CELLS_PER_ENTRY) {
            m_overflow.push_back(static_cast<int>(i));
            continue;
        }
        // The second pass must fill exactly the entries counted here, or it would write past a
        // cell's share.
        inCells[i] = true;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) ++m_cellStart[static_cast<size_t>(y * m_cellsX + x) + 1];
    }
    // Counts of 2, 0 and 3 are held as 0, 2, 0, 3 and become 0, 2, 2, 5: cell 1 is empty and cell
    // 2 owns items 2 to 4.
    for (size_t c = 0; c < cells; ++c) m_cellStart[c + 1] += m_cellStart[c];
    m_items.resize(static_cast<size_t>(m_cellStart[cells]));
    // A separate write position for each cell, because lookups need m_cellStart unchanged.
    std::vector<int> fill(m_cellStart.begin(), m_cellStart.end() - 1);
    // Going in entry order leaves the items of each cell in ascending order.
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (!inCells[i]) continue;
        int x0, x1, y0, y1;
        cellRange(m_entries[i], x0, x1, y0, y1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) m_items[static_cast<size_t>(fill[static_cast<size_t>(y * m_cellsX + x)]++)] = static_cast<int>(i);
    }
}

} // namespace Velmora::Engine
