#pragma once
#include "Engine/Render/DrawChanges.h"
#include <memory>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Math/Rect.h"
#include "Engine/Render/IRenderable.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/SortingLayers.h"

namespace Velmora::Engine {

// Common state of the engine's world renderers: sorting layer and order, enabled, and the material (shared
// until GetMaterial() makes this renderer's own copy).
class Renderer : public Component, public IRenderable {
public:
    int SortingLayerId() const override { return m_sortingLayer; }
    void SetSortingLayerId(int id) {
        if (id != m_sortingLayer) DrawChanges::Note();
        m_sortingLayer = id;
    }
    std::string SortingLayerName() const;
    // Unknown names keep the current layer and log a warning.
    void SetSortingLayerName(const std::string& name);
    int SortingOrder() const override { return m_sortingOrder; }
    void SetSortingOrder(int order) {
        if (order != m_sortingOrder) DrawChanges::Note();
        m_sortingOrder = order;
    }
    float SortDepth() const override;
    bool WantsDraw() const override { return IsActiveAndEnabled(); }

    // The material as shared (may be null: defaults apply).
    const std::shared_ptr<Material>& SharedMaterial() const { return m_material; }
    void SetSharedMaterial(std::shared_ptr<Material> m) {
        m_material = std::move(m);
        m_ownsMaterial = false;
        DrawChanges::Note();
    }
    // This renderer's own copy, made on first use, so changing it affects no other renderer.
    Material& GetMaterial();

    // World-space bounds of what is drawn (empty extents when nothing).
    virtual Bounds WorldBounds() const { return {}; }

protected:
    // Tint and fill from the material (white, 1 without one).
    Color MaterialTint() const { return m_material ? m_material->DrawTint() : Color::White(); }
    float MaterialFill() const { return m_material ? m_material->DrawFill() : 1.0f; }

private:
    int m_sortingLayer = SortingLayers::DefaultId();
    int m_sortingOrder = 0;
    std::shared_ptr<Material> m_material;
    bool m_ownsMaterial = false;
};

} // namespace Velmora::Engine
