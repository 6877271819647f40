/*
 * Holds the areas as an ordered list of shared pointers, searched from the front by saved
 * identifier or by object.
 */
#pragma once
#include <string>
#include <vector>

#include "Code/Restoration/RestorationArea.h"

namespace Velmora::Restoration {

// The areas in play order.
class RestorationAreaCollection {
public:
    std::vector<RestorationAreaPtr> m_Areas;

    const std::vector<RestorationAreaPtr>& Areas() const { return m_Areas; }
    int Count() const { return static_cast<int>(m_Areas.size()); }
    RestorationAreaPtr First() const { return m_Areas.empty() ? nullptr : m_Areas.front(); }
    RestorationAreaPtr Last() const { return m_Areas.empty() ? nullptr : m_Areas.back(); }
    auto begin() const { return m_Areas.begin(); }
    auto end() const { return m_Areas.end(); }

    // With a repeated identifier the first area wins. A miss overwrites `area` with null, so the
    // caller's earlier value is lost.
    bool TryFetchByIdentifier(const std::string& identifier, RestorationAreaPtr& area) const {
        for (auto& a : m_Areas)
            if (a && a->m_Identifier == identifier) {
                area = a;
                return true;
            }
        area = nullptr;
        return false;
    }
    // Compares pointers: an area with the same identifier from a second read of the file gives -1.
    int AreaIndex(const RestorationAreaPtr& area) const {
        for (size_t i = 0; i < m_Areas.size(); ++i)
            if (m_Areas[i] == area) return static_cast<int>(i);
        return -1;
    }
};

} // namespace Velmora::Restoration
