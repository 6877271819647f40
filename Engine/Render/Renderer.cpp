/*
 * Resolves layer names through SortingLayers and gives a renderer its own material on demand.
 */
#include "Engine/Render/Renderer.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Log/Log.h"
#include "Engine/Render/SortingLayers.h"

namespace Velmora::Engine {

std::string Renderer::SortingLayerName() const { return SortingLayers::NameOf(m_sortingLayer); }

void Renderer::SetSortingLayerName(const std::string& name) {
    int id = SortingLayers::IdOf(name);
    if (id < 0) {
        Log::Warning("[Renderer] unknown sorting layer \"" + name + "\" on " + Owner().Name());
        return;
    }
    m_sortingLayer = id;
}

float Renderer::SortDepth() const { return GetTransform().Position().z; }

// Clones the shared material once, or makes a default one if there is none; later calls return the
// same copy. SetSharedMaterial clears the flag, so the next call after it clones again.
Material& Renderer::GetMaterial() {
    if (!m_ownsMaterial) {
        m_material = m_material ? m_material->Clone() : std::make_shared<Material>("Default (Instance)");
        m_ownsMaterial = true;
    }
    return *m_material;
}

} // namespace Velmora::Engine
