#pragma once
#include <cstdint>
#include <vector>

#include "Engine/Math/Vector.h"
#include "Engine/Physics/BoxCollider.h"

namespace Velmora::Engine {

// The world boxes of the queryable colliders, with a uniform grid over their footprints on the table (xy), so
// a ray along z asks only the colliders whose footprint holds its point. Built on first use and rebuilt only
// when a transform, a collider or the set of enabled colliders changed since, so the queries of one frame
// (a card's seventeen obstruction rays, a whole board's resolution) share one build and allocate nothing.
class ColliderGrid {
public:
    struct Entry {
        BoxCollider* collider;
        BoxCollider::Oriented box;
        Vector2 min, max; // xy bounds of the box, padded beyond the queries' tolerance
        int order;        // place in BoxCollider::Enabled(): ties between hits keep that order
    };

    // The grid of the colliders as they stand now.
    static const ColliderGrid& Current();

    const std::vector<Entry>& Entries() const { return m_entries; }

    // Calls fn(entry) for every entry whose padded footprint holds the point; each entry at most once.
    template <class F>
    void ForEachAt(Vector2 p, F&& fn) const {
        for (int i : m_overflow) visit(i, p, fn);
        if (m_cellsX == 0) return;
        float fx = (p.x - m_origin.x) / m_cell.x, fy = (p.y - m_origin.y) / m_cell.y;
        if (!(fx >= 0 && fy >= 0 && fx < static_cast<float>(m_cellsX) && fy < static_cast<float>(m_cellsY))) return;
        size_t cell = static_cast<size_t>(static_cast<int>(fy) * m_cellsX + static_cast<int>(fx));
        for (int k = m_cellStart[cell]; k < m_cellStart[cell + 1]; ++k) visit(m_items[static_cast<size_t>(k)], p, fn);
    }

private:
    template <class F>
    void visit(int i, Vector2 p, F& fn) const {
        const Entry& e = m_entries[static_cast<size_t>(i)];
        if (p.x >= e.min.x && p.x <= e.max.x && p.y >= e.min.y && p.y <= e.max.y) fn(e);
    }
    void Build();

    std::vector<Entry> m_entries;
    std::vector<int> m_overflow;  // entries too large (or not finite) for the cells: asked for every point
    std::vector<int> m_cellStart; // m_items[m_cellStart[c] .. m_cellStart[c + 1]) lie in cell c
    std::vector<int> m_items;
    Vector2 m_origin, m_cell{1, 1};
    int m_cellsX = 0, m_cellsY = 0;
    std::uint64_t m_transforms = ~0ull, m_colliders = ~0ull;
};

} // namespace Velmora::Engine
